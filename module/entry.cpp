#include "entry.h"

#include "version_check.h"

namespace extension {

bool refuse_interpreter_version(const char* compiled_for, const char* interpreter_version) {
  if (interpreter_version_accepted(compiled_for, interpreter_version)) return false;
  PyErr_Format(PyExc_ImportError,
               "Python version mismatch: module was compiled for Python %s, "
               "but the interpreter version is incompatible: %s.",
               compiled_for, interpreter_version);
  return true;
}

PyObject* enter_module(PyModuleDef& definition, const char* name,
                       const char* compiled_for, ModuleBody body) {
  if (refuse_interpreter_version(compiled_for, Py_GetVersion())) return nullptr;
  // Creating pybind11's state or the module can fail too; an exception that
  // left this extern "C" entry would end the process, so those failures are
  // reported like failures of the body.
  try {
    pybind11::detail::get_internals();
    // The handle holds a reference of its own; the one from creation goes to
    // the interpreter on success.
    pybind11::module_ module =
        pybind11::module_::create_extension_module(name, nullptr, &definition);
    body(module);
    return module.ptr();
  } catch (pybind11::error_already_set& error) {
    pybind11::raise_from(error, PyExc_ImportError, "initialization failed");
  } catch (const std::exception& error) {
    PyErr_SetString(PyExc_ImportError, error.what());
  }
  return nullptr;
}

}  // namespace extension
