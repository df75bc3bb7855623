"""Checks that the tests of every area share."""
import re

import pytest


def assert_members_round_trip(cls, names):
    """`cls` has exactly `names` as members, in value order, and every member
    is made alike from its name (as str and as bytes) and from its value, and
    prints as itself."""
    assert list(cls.__members__) == names
    for value, name in enumerate(names):
        assert getattr(cls, name).value == value
        for made in (cls(name), cls(name.encode()), cls(value)):
            assert type(made) is cls and made.value == value
            assert (str(made), repr(made)) == (name, f"{cls.__name__}<{name}>")


def assert_no_entry(made, method):
    """`made` holds a value that names no member: it prints with the marker,
    and `method` raises ValueError naming the class and the value."""
    class_name = type(made).__name__
    assert (str(made), repr(made)) == ("???", f"{class_name}<???>")
    with pytest.raises(ValueError) as raised:
        getattr(made, method)()
    message = str(raised.value)
    assert re.search(rf"\b{class_name}\b", message)
    assert str(made.value) in re.findall(r"-?\d+", message)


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
