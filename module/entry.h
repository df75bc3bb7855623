// The steps of a module entry point, shared by `extension` and the test-only
// modules that exercise its failures.
#pragma once

#include <pybind11/pybind11.h>

namespace extension {

using ModuleBody = void (*)(pybind11::module_);

// Sets the version-mismatch ImportError and returns true when an interpreter
// of `interpreter_version` is refused by a module compiled for `compiled_for`.
bool refuse_interpreter_version(const char* compiled_for, const char* interpreter_version);

// Refuses an interpreter of another version, then any interpreter but the
// main one; when called again in the main interpreter after a successful
// import, returns the module made then. Otherwise makes sure pybind11's shared
// state exists, creates the module `name` from `definition` and runs `body`
// on it. Returns a new reference to the module, or null with ImportError set:
// a Python error raised by the body becomes ImportError "initialization
// failed" with that error as its cause, any other exception ImportError
// carrying its text.
PyObject* enter_module(PyModuleDef& definition, const char* name,
                       const char* compiled_for, ModuleBody body);

}  // namespace extension
