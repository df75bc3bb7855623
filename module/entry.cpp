#include "entry.h"

#include "version_check.h"

namespace extension {
namespace {

// Sets an ImportError naming the module `name` and returns true when the
// calling thread runs in an interpreter other than the main one.
bool refuse_sub_interpreter(const char* name) {
  if (PyInterpreterState_Get() == PyInterpreterState_Main()) return false;
  PyErr_Format(PyExc_ImportError, "module %s cannot be used in a sub-interpreter", name);
  return true;
}

}  // namespace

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
  // The classes live in pybind11's process-wide registry, and pybind11's lock
  // handling knows only the main interpreter: a call into them from another
  // interpreter waits for ever for a lock its own thread holds.
  if (refuse_sub_interpreter(name)) return nullptr;
  // Called again in the main interpreter (a re-import once the module has
  // left sys.modules): the interpreter still holds the module that the first
  // call made. Creating it anew would also reset the
  // definition's header, which the interpreter keeps its records in.
  if (PyObject* made = PyState_FindModule(&definition)) return Py_NewRef(made);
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
    // With a state size of -1 an interpreter that imports the module after
    // the first one is given a copy of the first module's dict, and this entry
    // is never called to refuse it; with 0 it is called every time.
    definition.m_size = 0;
    return module.ptr();
  } catch (pybind11::error_already_set& error) {
    pybind11::raise_from(error, PyExc_ImportError, "initialization failed");
  } catch (const std::exception& error) {
    PyErr_SetString(PyExc_ImportError, error.what());
  }
  return nullptr;
}

}  // namespace extension
