"""Importing the module, and the import failures of its entry steps."""
import os
import subprocess
import sys

import pytest


def run_python(code):
    """Runs code in a fresh interpreter with this one's module path."""
    return subprocess.run(
        [sys.executable, "-c", code],
        capture_output=True, text=True, env=dict(os.environ), check=False,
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
