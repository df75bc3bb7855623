// The steps of a module entry point, shared by `extension` and the test-only
// modules that exercise its failures.
#pragma once

#include <pybind11/pybind11.h>

namespace extension {

using ModuleBody = void (*)(pybind11::module_);

// Refuses an interpreter of another version, makes sure pybind11's shared
// state exists, creates the module `name` from `definition` and runs `body`
// on it. Returns a new reference to the module, or null with ImportError set:
// a Python error raised by the body becomes ImportError "initialization
// failed" with that error as its cause, any other exception ImportError
// carrying its text.
PyObject* enter_module(PyModuleDef& definition, const char* name,
                       const char* compiled_for, ModuleBody body);

}  // namespace extension
