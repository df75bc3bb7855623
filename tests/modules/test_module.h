// Defines the entry point of a test-only module that runs the module entry
// steps with its own body and compiled-for version.
#pragma once

#include "entry.h"
#include "version_check.h"

#define TEST_MODULE(name, compiled_for, body)                                  \
  extern "C" __attribute__((visibility("default"))) PyObject* PyInit_##name() { \
    static PyModuleDef definition;                                             \
    return extension::enter_module(definition, #name, compiled_for, body);     \
  }
