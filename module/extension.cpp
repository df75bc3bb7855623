// The entry point of the module `extension`, the one symbol the image exports.
#include "bind_module.h"
#include "entry.h"
#include "version_check.h"

extern "C" __attribute__((visibility("default"))) PyObject* PyInit_extension() {
  // CPython keeps a pointer to the definition in the module, so it lives as
  // long as the image.
  static PyModuleDef definition;
  return extension::enter_module(definition, "extension", EXTENSION_COMPILED_FOR_PYTHON,
                                 extension::bind_module);
}
