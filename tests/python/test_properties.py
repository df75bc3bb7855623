"""Every class of the module under arbitrary input.

Hypothesis drives each class with arbitrary text, bytes and integers, with
foreign objects as self and with extra arguments; each answer must be the
member's answer, or the error or marker that the module gives for bad input.
Uses that used to end the process run in a child interpreter, so that a
crash fails its test instead of the whole run.
"""
import copy
import operator
import os
import pickle
import subprocess
import sys

import pytest
from hypothesis import HealthCheck, assume, given, settings
from hypothesis import strategies as st

import extension

# Reproducible in CI: a fixed sequence of examples, no example database, no
# timing limit (the sanitizer builds run several times slower).
PROPERTY = settings(max_examples=40, derandomize=True, database=None, deadline=None,
                    suppress_health_check=[HealthCheck.too_slow])

INT32_MIN, INT32_MAX = -(2**31), 2**31 - 1

CLASSES = [value for value in vars(extension).values() if isinstance(value, type)]
NAMES = {cls: list(cls.__members__) for cls in CLASSES}
by_class = pytest.mark.parametrize("cls", CLASSES, ids=lambda cls: cls.__name__)

# Parse-map keys that are not member names: the minor units' aliases.
ALIASES = {"Currency": {"EUr": "EUX", "GBp": "GBX", "USd": "USX"}}
# Every exact key (UTF-8) of each class's name constructor, with its value.
KEYS = {
    cls: {**{name.encode(): value for value, name in enumerate(NAMES[cls])},
          **{alias.encode(): NAMES[cls].index(member)
             for alias, member in ALIASES.get(cls.__name__, {}).items()}}
    for cls in CLASSES
}

# The reference methods of each class. Converting between the country forms
# keeps the value, so it never fails; every other method raises for a value
# naming no member.
REFERENCE_METHODS = {
    "ExchangeCode": {"operating_mic", "exchange_name"},
    "Sector": {"industry_groups"},
    "IndustryGroup": {"sector", "industries"},
    "Industry": {"industry_group", "subindustries"},
    "CountryCode": {"code3", "flag", "country_name"},
    "CountryCode3": {"code", "flag", "country_name"},
    "Currency": {"currency_name"},
    "SubIndustry": {"industry"},
}
KEEPS_VALUE = {("CountryCode", "code3"): "CountryCode3", ("CountryCode3", "code"): "CountryCode"}


def methods(cls):
    """The public methods the class itself defines."""
    return sorted(name for name, attribute in vars(cls).items()
                  if callable(attribute) and not name.startswith("_"))


def test_reference_methods_are_the_known_ones():
    # The properties below iterate methods(cls); this keeps that list honest.
    assert {cls.__name__: set(methods(cls)) for cls in CLASSES if methods(cls)} == \
        REFERENCE_METHODS


class Index:
    """An integer-like argument that is no int."""

    def __init__(self, value):
        self.value = value

    def __index__(self):
        return self.value


# ---------------------------------------------------------------- names

EVERY_CHAR = st.characters(blacklist_categories=())  # NUL and lone surrogates too
JUNK = st.text(EVERY_CHAR, max_size=6)
# Keys of every class: a key of one class is a good probe of the others.
ANY_KEY = st.sampled_from(sorted({key.decode() for keys in KEYS.values() for key in keys}))
TEXTS = st.one_of(
    ANY_KEY,
    st.tuples(JUNK, ANY_KEY, JUNK).map("".join),
    st.tuples(ANY_KEY, JUNK).map("\0".join),
    ANY_KEY.map(str.swapcase),
    ANY_KEY.map(lambda key: key[:-1]),
    st.text(EVERY_CHAR, max_size=40),
)
DATA = st.one_of(
    TEXTS.map(lambda text: text.encode("utf-8", "surrogatepass")),
    st.tuples(ANY_KEY.map(str.encode), st.binary(max_size=4)).map(lambda p: p[0] + p[1]),
    st.binary(max_size=40),
)


def check_name_constructor(cls, argument, data):
    """`data` is the UTF-8 form of `argument`."""
    prefix = data.split(b"\0", 1)[0]
    if prefix in KEYS[cls]:
        made = cls(argument)
        assert type(made) is cls and made.value == KEYS[cls][prefix]
    else:
        with pytest.raises(ValueError) as caught:
            cls(argument)
        assert type(caught.value) is ValueError
        assert caught.value.args == (prefix.decode("utf-8", "backslashreplace"),)


@by_class
@PROPERTY
@given(text=TEXTS)
def test_str_names_its_member_up_to_the_first_nul(cls, text):
    try:
        data = text.encode("utf-8")
    except UnicodeEncodeError:
        # A lone surrogate has no UTF-8 form: no constructor takes the text.
        with pytest.raises(TypeError):
            cls(text)
        return
    check_name_constructor(cls, text, data)


@by_class
@PROPERTY
@given(data=DATA, form=st.sampled_from([bytes, bytearray]))
def test_bytes_name_their_member_up_to_the_first_nul(cls, data, form):
    check_name_constructor(cls, form(data), data)


@pytest.mark.parametrize("text", [
    "X" * 2**20,
    "Corporate" * 100_000,
    "Corporate\0" + "x" * 2**20,
    "\u00e9" * 2**19 + "\0",
], ids=["1MiB", "repeated-name", "name-then-long-tail", "long-non-ascii"])
def test_very_long_text(text):
    for argument in (text, text.encode()):
        check_name_constructor(extension.BondType, argument, text.encode())


def test_none_and_non_text_match_no_constructor():
    for cls in CLASSES:
        for argument in (None, 1.5, memoryview(b"x"), [], object()):
            with pytest.raises(TypeError):
                cls(argument)


# ---------------------------------------------------------------- values

INTS = st.one_of(
    st.integers(min_value=-3, max_value=260),  # around every class's members
    st.integers(min_value=INT32_MIN, max_value=INT32_MAX),
    st.sampled_from([INT32_MIN, INT32_MAX, INT32_MIN - 1, INT32_MAX + 1]),
    st.integers(),
)
INT32S = st.integers(min_value=INT32_MIN, max_value=INT32_MAX)


def check_instance(cls, made, value, peer_value):
    assert type(made) is cls
    assert (made.value, int(made), operator.index(made), made.__getstate__()) == (value,) * 4
    assert hash(made) == hash(value)
    names = NAMES[cls]
    if 0 <= value < len(names):
        member = getattr(cls, names[value])
        assert made == member and not made != member
        assert (str(made), repr(made), made.name) == (
            names[value], f"{cls.__name__}<{names[value]}>", names[value])
        for method in methods(cls):
            answer = getattr(made, method)()
            assert answer == getattr(member, method)()
            if isinstance(answer, list):
                answer.clear()  # each call gives a new list
                assert getattr(made, method)() == getattr(member, method)()
    else:
        assert (str(made), repr(made), made.name) == ("???", f"{cls.__name__}<???>", "???")
        for method in methods(cls):
            target = KEEPS_VALUE.get((cls.__name__, method))
            if target:
                converted = getattr(made, method)()
                assert type(converted) is getattr(extension, target)
                assert converted.value == value
            else:
                with pytest.raises(ValueError) as caught:
                    getattr(made, method)()
                assert caught.value.args == (f"{cls.__name__} value {value} names no member",)

    peer = cls(peer_value)
    assert [made == peer, made != peer, made < peer, made <= peer, made > peer, made >= peer] \
        == [value == peer_value, value != peer_value, value < peer_value,
            value <= peer_value, value > peer_value, value >= peer_value]
    # Only members of one class compare: an int is never equal, nor ordered.
    assert made != value and not made == value
    with pytest.raises(TypeError):
        made < value  # noqa: B015

    for protocol in range(2, pickle.HIGHEST_PROTOCOL + 1):
        loaded = pickle.loads(pickle.dumps(made, protocol))
        assert type(loaded) is cls and loaded.value == value and loaded is not made
    for duplicate in (copy.copy(made), copy.deepcopy(made)):
        assert type(duplicate) is cls and duplicate.value == value and duplicate is not made


@by_class
@PROPERTY
@given(value=INTS, peer_value=INT32S)
def test_every_path_to_a_value_gives_the_same_instance(cls, value, peer_value):
    if not INT32_MIN <= value <= INT32_MAX:
        for argument in (value, Index(value)):
            with pytest.raises(TypeError):
                cls(argument)
            with pytest.raises(TypeError):
                cls.__new__(cls).__setstate__(argument)
        return
    restored = cls.__new__(cls)
    restored.__setstate__(value)
    for made in (cls(value), cls(Index(value)), restored):
        check_instance(cls, made, value, peer_value)


@by_class
def test_instance_made_by_new_alone_reads_as_value_zero(cls):
    # Before __init__ or __setstate__ runs, an instance has no value of its
    # own; it must read as a defined one (0), never as leftover heap bytes.
    fresh = [cls.__new__(cls) for _ in range(64)]
    assert [instance.value for instance in fresh] == [0] * 64
    assert str(fresh[0]) == NAMES[cls][0]
    assert pickle.loads(pickle.dumps(fresh[0])).value == 0


# ---------------------------------------------------------------- arguments

FOREIGN = st.one_of(
    st.none(), st.integers(), st.text(max_size=4), st.binary(max_size=4),
    st.builds(object), st.sampled_from([getattr(cls, NAMES[cls][0]) for cls in CLASSES]),
)
EXTRA = st.one_of(st.integers(), st.text(max_size=4), st.none())


def typed_self_callables(cls):
    """What the module binds with a self of the class: calling any of them on
    another object is a TypeError."""
    return ([getattr(cls, method) for method in methods(cls)]
            + [cls.__int__, cls.__index__, vars(cls)["value"].fget])


@by_class
@PROPERTY
@given(foreign=FOREIGN, extra=EXTRA)
def test_wrong_self_and_extra_arguments_raise_type_error(cls, foreign, extra):
    assume(type(foreign) is not cls)
    member = getattr(cls, NAMES[cls][-1])
    for function in typed_self_callables(cls):
        with pytest.raises(TypeError):
            function(foreign)
        with pytest.raises(TypeError):
            function(member, extra)
        with pytest.raises(TypeError):
            function(member, value=extra)
    for constructor in (cls.__init__, cls.__setstate__):
        with pytest.raises(TypeError):
            constructor(foreign, 1)
    for name in ("__str__", "__repr__", "__hash__", "__getstate__", "__int__"):
        with pytest.raises(TypeError):
            getattr(member, name)(extra)
    for name in ("__eq__", "__lt__"):
        with pytest.raises(TypeError):
            getattr(member, name)(extra, extra)
    with pytest.raises(TypeError):
        cls(1, extra)
    with pytest.raises(TypeError):
        cls(value=1, extra=extra)


@by_class
@PROPERTY
@given(foreign=FOREIGN)
def test_pybind11_generic_members_take_any_self_without_failing_hard(cls, foreign):
    # __str__, __repr__, name, __hash__ and __getstate__ end in pybind11's
    # generic overloads, which take any object: for another object they answer
    # or raise a Python error, never a crash or an internal error.
    for function in (cls.__str__, cls.__repr__, vars(cls)["name"].fget, cls.__hash__,
                     cls.__getstate__):
        try:
            answer = function(foreign)
        except (TypeError, AttributeError, ValueError):
            continue
        assert isinstance(answer, (str, int))


@by_class
@PROPERTY
@given(arguments=st.lists(st.one_of(INTS, TEXTS), max_size=2))
def test_initialising_again_never_changes_an_instance(cls, arguments):
    # pybind11 ignores __init__ and __setstate__ on an initialised instance;
    # the class's own members above all must keep their values.
    for value, name in ((0, NAMES[cls][0]), (len(NAMES[cls]) - 1, NAMES[cls][-1])):
        for instance in (getattr(cls, name), cls(value)):
            for constructor in (instance.__init__, instance.__setstate__):
                try:
                    constructor(*arguments)
                except TypeError:
                    pass
                assert instance.value == value and str(instance) == name


# ---------------------------------------------------------------- crashes

def run_child(body):
    """Runs `body` in a fresh interpreter; its output, or the crash."""
    code = "import copy, pickle, extension\nB = extension.BondType\n" + body
    done = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True,
                          env=dict(os.environ), timeout=120, check=False)
    assert done.returncode == 0, f"child ended with {done.returncode}:\n{done.stderr[-2000:]}"
    return done.stdout.split()


def outcome(call):
    return (f"try:\n    {call}\n    print('done')\n"
            "except TypeError:\n    print('TypeError')\n")


@pytest.mark.parametrize("body, expected", [
    # pybind11's common base type of every class, reached three ways.
    (outcome("B.__base__()"), ["TypeError"]),
    (outcome("B.__base__.__new__(B.__base__)"), ["TypeError"]),
    ("class Derived(B.__base__):\n    pass\n" + outcome("Derived()"), ["TypeError"]),
    # Python subclasses of one class, and of two.
    ("class Sub(B):\n    pass\n"
     "made = pickle.loads(pickle.dumps(Sub('Municipal')))\n"
     "print(type(made).__name__, repr(made), repr(copy.copy(Sub(-7))))\n",
     ["Sub", "BondType<Municipal>", "BondType<???>"]),
    ("class Both(B, extension.CommodityType):\n    pass\n" + outcome("Both(1)"), ["TypeError"]),
], ids=["base-called", "base-new", "derived-from-base", "subclass", "two-classes"])
def test_hostile_uses_end_in_python_errors(body, expected):
    assert run_child(body) == expected


def test_pickle_protocols_0_and_1_never_crash():
    # Below protocol 2 pickle calls the base type on the instance; each class
    # must round-trip or refuse with TypeError.
    outcomes = run_child(
        "for cls in [v for v in vars(extension).values() if isinstance(v, type)]:\n"
        "    for protocol in (0, 1):\n"
        "        for made in (getattr(cls, next(iter(cls.__members__))), cls(-1)):\n"
        "            try:\n"
        "                loaded = pickle.loads(pickle.dumps(made, protocol))\n"
        "                print('equal' if loaded == made else 'differs')\n"
        "            except TypeError:\n"
        "                print('TypeError')\n")
    assert len(outcomes) == 4 * len(CLASSES)
    assert set(outcomes) <= {"equal", "TypeError"}
