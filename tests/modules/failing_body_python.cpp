// A module whose body raises a Python error, with a traceback.
#include <pybind11/eval.h>

#include "test_module.h"

namespace {
void body(pybind11::module_) {
  pybind11::dict scope;
  pybind11::exec("def fail():\n    raise ValueError('the body failed')\nfail()\n", scope);
}
}  // namespace

TEST_MODULE(failing_body_python, EXTENSION_COMPILED_FOR_PYTHON, body)
