// A module whose body throws a standard exception.
#include <stdexcept>

#include "test_module.h"

namespace {
void body(pybind11::module_) { throw std::length_error("the body threw a length_error"); }
}  // namespace

TEST_MODULE(failing_body_std, EXTENSION_COMPILED_FOR_PYTHON, body)
