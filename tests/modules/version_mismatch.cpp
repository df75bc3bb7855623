// A module built as if for Python "3.1": the interpreter's "3.11..." continues
// that text with a digit, so the entry refuses it.
#include "test_module.h"

namespace {
void body(pybind11::module_ module) { module.attr("__doc__") = "must never run"; }
}  // namespace

TEST_MODULE(version_mismatch, "3.1", body)
