"""Importing the module, and the import failures of its entry steps."""
import os
import subprocess
import sys

import pytest


def run_python(code, timeout=None):
    """Runs code in a fresh interpreter with this one's module path; a run
    longer than `timeout` seconds fails the calling test."""
    return subprocess.run(
        [sys.executable, "-c", code],
        capture_output=True, text=True, env=dict(os.environ), check=False, timeout=timeout,
    )


def test_module_name_and_docstring(extension):
    assert extension.__name__ == "extension"
    assert extension.__doc__ == "C++ bindings to velquor library"


# The order in which the module registers its classes.
REGISTRATION_ORDER = [
    "BondType", "CommodityType", "EnergyType", "MetalsType", "AgricultureType", "EquityType",
    "ExchangeCode", "FundType", "FundSubType", "MutualFundEndedness", "FutureType",
    "FutureDeliveryType", "InstrumentType", "OptionType", "OptionExerciseType", "Sector",
    "IndustryGroup", "Industry", "SecurityType", "TradingType", "Side", "OrderType",
    "OrderFlag", "TimeInForce", "CountryCode", "CountryCode3", "Currency", "SubIndustry",
]


def test_module_holds_its_classes_in_registration_order_and_nothing_else(extension):
    own = [name for name in vars(extension) if not name.startswith("__")]
    assert own == REGISTRATION_ORDER
    assert all(isinstance(getattr(extension, name), type) for name in own)
    assert not hasattr(extension, "Corporate")
    assert sum(len(getattr(extension, name).__members__) for name in own) == 1136


def test_image_exports_the_entry_point_alone():
    path = os.environ["EXTENSION_MODULE_FILE"]
    symbols = subprocess.run(
        ["nm", "-D", "--defined-only", path], capture_output=True, text=True, check=True
    ).stdout.split()
    # nm prints address, type and name per symbol.
    assert symbols[2::3] == ["PyInit_extension"]


COMPILED_FOR = "%d.%d" % sys.version_info[:2]


@pytest.mark.parametrize("version, accepted", [
    (f"{COMPILED_FOR}.2 (main, Apr 28 2025, 14:11:48) [GCC 12.2.0]", True),
    (COMPILED_FOR, True),
    (f"{COMPILED_FOR}+", True),
    ("3.1", False),
    ("3.12.0", False),
    (f"{COMPILED_FOR}0.1", False),
    ("3.10.4", False),
    ("", False),
])
def test_version_step_over_version_texts(version, accepted):
    import version_rule

    if accepted:
        assert version_rule.check(COMPILED_FOR, version) is None
    else:
        with pytest.raises(ImportError) as caught:
            version_rule.check(COMPILED_FOR, version)
        assert caught.value.args == (
            f"Python version mismatch: module was compiled for Python {COMPILED_FOR}, but the "
            f"interpreter version is incompatible: {version}.",)


def test_refused_version_leaves_no_module_and_no_pybind11_state():
    result = run_python(
        "import builtins, sys\n"
        "try:\n"
        "    import version_mismatch\n"
        "except ImportError as error:\n"
        "    print(error)\n"
        "print('version_mismatch' in sys.modules)\n"
        "print(any(key.startswith('__pybind11_internals') for key in vars(builtins)))\n"
    )
    message, in_modules, internals = result.stdout.splitlines()
    assert message == (
        "Python version mismatch: module was compiled for Python 3.1, but the "
        f"interpreter version is incompatible: {sys.version}."
    )
    assert in_modules == "False"
    assert internals == "False"


def test_python_error_in_body_becomes_initialization_failed():
    with pytest.raises(ImportError) as caught:
        import failing_body_python  # noqa: F401
    error = caught.value
    assert error.args == ("initialization failed",)
    assert isinstance(error.__cause__, ValueError)
    assert error.__cause__.args == ("the body failed",)
    assert error.__context__ is error.__cause__
    # The traceback of the raising Python code is kept on the cause.
    frames = []
    tb = error.__cause__.__traceback__
    while tb is not None:
        frames.append(tb.tb_frame.f_code.co_name)
        tb = tb.tb_next
    assert "fail" in frames
    assert "failing_body_python" not in sys.modules


def test_standard_exception_in_body_carries_its_text():
    with pytest.raises(ImportError) as caught:
        import failing_body_std  # noqa: F401
    assert caught.value.args == ("the body threw a length_error",)
    assert caught.value.__cause__ is None
    assert "failing_body_std" not in sys.modules


def test_second_import_in_one_process_is_the_same_module():
    result = run_python(
        "import importlib, sys, extension\n"
        "first = extension\n"
        "print(importlib.import_module('extension') is first)\n"
    )
    assert result.stdout.strip() == "True", result.stderr


# Defines, in a child interpreter, check_calls(module): every member of every
# class made from its name, printed, and asked every method, and a name miss
# answered with ValueError.
CHECK_CALLS = f"""
def check_calls(module):
    for name in {REGISTRATION_ORDER!r}:
        cls = getattr(module, name)
        methods = [method for method, attribute in vars(cls).items()
                   if callable(attribute) and not method.startswith("_")]
        for member_name, member in cls.__members__.items():
            assert cls(member_name) == member and str(member) == member_name
            assert repr(member) == name + "<" + member_name + ">"
            for method in methods:
                getattr(member, method)()
        try:
            cls("no such member")
        except ValueError as error:
            assert error.args == ("no such member",)
        else:
            raise AssertionError(name + " took a name miss")
    assert module.Currency("GBp").currency_name() == "Penny sterling"
"""

# Imports the module in a new sub-interpreter and, should that succeed, makes
# a name miss (which raises through pybind11); prints what the sub-interpreter
# saw.
IN_SUB_INTERPRETER = """
import sys
try:
    import extension
except ImportError as error:
    print("sub:", type(error).__name__, error, "extension" in sys.modules, flush=True)
else:
    try:
        extension.Currency("x")
    except ValueError:
        print("sub: imported, name miss answered", flush=True)
"""
IMPORT_IN_SUB_INTERPRETER = f"""
import _xxsubinterpreters as interpreters
sub = interpreters.create()
interpreters.run_string(sub, {IN_SUB_INTERPRETER!r})
interpreters.destroy(sub)
"""

IMPORT_AND_CHECK = """
import extension
check_calls(extension)
print("main: calls work", flush=True)
"""

RE_IMPORT_AND_RELOAD = """
import importlib
first = extension
classes = [getattr(first, name) for name in vars(first) if not name.startswith("__")]
assert importlib.reload(extension) is first
check_calls(extension)
del sys.modules["extension"]
import extension
check_calls(extension)
print("main: again", extension is first,
      [getattr(extension, cls.__name__) for cls in classes] == classes, len(classes), flush=True)
"""

REFUSED = "sub: ImportError module extension cannot be used in a sub-interpreter False"


@pytest.mark.parametrize("steps, expected", [
    pytest.param([IMPORT_IN_SUB_INTERPRETER, IMPORT_IN_SUB_INTERPRETER, IMPORT_AND_CHECK],
                 [REFUSED, REFUSED, "main: calls work"], id="sub-interpreter first"),
    pytest.param([IMPORT_AND_CHECK, IMPORT_IN_SUB_INTERPRETER, IMPORT_AND_CHECK],
                 ["main: calls work", REFUSED, "main: calls work"], id="main first"),
    pytest.param([IMPORT_AND_CHECK, RE_IMPORT_AND_RELOAD, IMPORT_IN_SUB_INTERPRETER],
                 ["main: calls work", "main: again True True 28", REFUSED],
                 id="re-import and reload in main"),
])
def test_sub_interpreters_are_refused_and_the_main_interpreter_goes_on(steps, expected):
    # A hang, the fault this guards against, fails the test at the time limit.
    result = run_python("import sys\n" + CHECK_CALLS + "".join(steps), timeout=120)
    assert (result.returncode, result.stdout.splitlines()) == (0, expected), result.stderr
