"""Drives every class of the module once through each path into its code, for
a run under valgrind's memcheck (tools/hardening.sh runs it). The checks are
light: the point is that each path runs, with good and with bad input, and
that memcheck sees every read and write it makes.
"""
import copy
import pickle

import extension

INT32_MIN, INT32_MAX = -(2**31), 2**31 - 1


def expect(error, call, *arguments):
    try:
        call(*arguments)
    except error:
        return
    raise AssertionError(f"{call!r}{arguments!r} did not raise {error.__name__}")


def methods(cls):
    return [name for name, attribute in vars(cls).items()
            if callable(attribute) and not name.startswith("_")]


def exercise(cls):
    names = list(cls.__members__)
    first, last = getattr(cls, names[0]), getattr(cls, names[-1])
    text = names[-1]

    # The name constructor: str, bytes and bytearray, names and no names.
    for argument in (text, text.encode(), bytearray(text.encode()), text + "\0tail"):
        assert cls(argument) == last
    for argument in ("", text + " ", text.lower() + "\u00e9", b"\xff\xfe" + text.encode(),
                     "x" * 10_000):
        expect(ValueError, cls, argument)
    for argument in ("\ud800", None, 1.5):
        expect(TypeError, cls, argument)

    # The integer constructor and __setstate__, inside and outside the members.
    made = []
    for value in (0, len(names) - 1, len(names), -1, INT32_MIN, INT32_MAX):
        made.append(cls(value))
        restored = cls.__new__(cls)
        restored.__setstate__(value)
        made.append(restored)
    for value in (INT32_MIN - 1, INT32_MAX + 1):
        expect(TypeError, cls, value)

    # Every method, str, repr, name, hash, comparisons, pickling and copying.
    for instance in made:
        outside = not 0 <= instance.value < len(names)
        assert (str(instance) == "???") == outside
        repr(instance), instance.name, hash(instance), int(instance)
        assert instance == cls(instance.value) and instance != first.value
        instance < last, instance >= first  # noqa: B015
        for method in methods(cls):
            try:
                getattr(instance, method)()
            except ValueError:
                assert outside
        for protocol in range(2, pickle.HIGHEST_PROTOCOL + 1):
            assert pickle.loads(pickle.dumps(instance, protocol)) == instance
        assert copy.deepcopy(instance) == instance

    # An instance that __init__ never reached.
    fresh = cls.__new__(cls)
    str(fresh), repr(fresh), fresh.name, fresh.value, hash(fresh)
    for method in methods(cls):
        try:
            getattr(fresh, method)()
        except ValueError:
            pass

    # Wrong self, extra arguments, and pickling below protocol 2.
    for method in methods(cls) + ["__int__", "__index__"]:
        expect(TypeError, getattr(cls, method), 0)
        expect(TypeError, getattr(last, method), 0)
    expect(TypeError, cls.__init__, 0, 0)
    for protocol in (0, 1):
        try:
            pickle.loads(pickle.dumps(last, protocol))
        except TypeError:
            pass


classes = [value for value in vars(extension).values() if isinstance(value, type)]
for cls in classes:
    exercise(cls)
print(f"exercised {len(classes)} classes of {extension.__file__}")
