// A module whose check(compiled_for, version) runs the entry's version step on
// any pair of texts: None when accepted, the ImportError it sets when refused.
#include "test_module.h"

namespace {
void body(pybind11::module_ module) {
  module.def("check", [](const char* compiled_for, const char* interpreter_version) {
    if (extension::refuse_interpreter_version(compiled_for, interpreter_version)) {
      throw pybind11::error_already_set();
    }
  });
}
}  // namespace

TEST_MODULE(version_rule, EXTENSION_COMPILED_FOR_PYTHON, body)
