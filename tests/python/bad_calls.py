"""The calls that no reference method of a class accepts."""
import pytest


def assert_bad_calls_rejected(method, member, foreign, signature):
    """Calls `method` of `member`'s class with a wrong self (a plain int, a
    text, `foreign`, None, nothing) and with extra or keyword arguments; each
    must raise pybind11's TypeError listing the method's one signature."""
    cls = type(member)
    unbound, bound = getattr(cls, method), getattr(member, method)
    calls = [
        lambda: unbound(int(member)),
        lambda: unbound(str(member)),
        lambda: unbound(foreign),
        lambda: unbound(None),
        lambda: unbound(),
        lambda: bound(1),
        lambda: bound(member),
        lambda: bound(value=1),
    ]
    for call in calls:
        with pytest.raises(TypeError) as raised:
            call()
        message = str(raised.value)
        assert message.startswith(f"{method}(): incompatible function arguments")
        assert signature in message
