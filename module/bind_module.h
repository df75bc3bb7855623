#pragma once

#include <pybind11/pybind11.h>

namespace extension {

// The body of the module `extension`: its docstring and its classes.
void bind_module(pybind11::module_ module);

}  // namespace extension
