// The interpreter-version rule of the module entry point.
#pragma once

namespace extension {

// The major.minor version of the Python headers the module is built against.
#define EXTENSION_STRINGIZE(token) #token
#define EXTENSION_TO_STRING(token) EXTENSION_STRINGIZE(token)
#define EXTENSION_COMPILED_FOR_PYTHON                                          \
  EXTENSION_TO_STRING(PY_MAJOR_VERSION) "." EXTENSION_TO_STRING(PY_MINOR_VERSION)

// An interpreter is accepted when its version text begins with the
// compiled-for text and does not continue it with a decimal digit ("3.11" takes
// "3.11.2 ..." and "3.11+", not "3.110").
bool interpreter_version_accepted(const char* compiled_for,
                                  const char* interpreter_version);

}  // namespace extension
