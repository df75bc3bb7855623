#include "instance_creation.h"

#include <pybind11/pybind11.h>

#include <exception>
#include <new>

namespace extension {
namespace {

// pybind11's instance creation, inherited by every class from pybind11's
// common base type, throws a C++ exception for a type with no pybind11 class
// among its bases: the base type itself (reached as a class's __base__, by a
// Python class derived from it, or by pickle protocols 0 and 1, which call it
// on the instance being pickled). Thrown through the interpreter, that ends
// the process, and the object it allocated first is lost; the checked
// creation refuses such a type before anything is allocated.
newfunc unchecked_instance_new = nullptr;

PyObject* checked_instance_new(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
  if (pybind11::detail::all_type_info(type).empty()) {
    PyErr_Format(PyExc_TypeError,
                 "cannot create '%s' instances: no pybind11 class among its bases",
                 type->tp_name);
    return nullptr;
  }
  try {
    return unchecked_instance_new(type, args, kwargs);
  } catch (const std::bad_alloc&) {
    return PyErr_NoMemory();
  } catch (const std::exception& error) {
    PyErr_Format(PyExc_TypeError, "cannot create '%s' instances: %s", type->tp_name,
                 error.what());
  }
  return nullptr;
}

// CPython's __new__ refuses a class whose instance creation differs from its
// base's, so every type that inherited the unchecked creation (classes of other
// pybind11 modules that share the base included) takes the checked one too.
void check_instance_creation(PyTypeObject* type) {
  if (type->tp_new == unchecked_instance_new) type->tp_new = checked_instance_new;
  auto subclasses = pybind11::reinterpret_borrow<pybind11::object>(
                        reinterpret_cast<PyObject*>(type)).attr("__subclasses__")();
  for (pybind11::handle subclass : subclasses) {
    check_instance_creation(reinterpret_cast<PyTypeObject*>(subclass.ptr()));
  }
}

}  // namespace

void check_instance_creation() {
  auto* base = reinterpret_cast<PyTypeObject*>(pybind11::detail::get_internals().instance_base);
  if (base->tp_new == checked_instance_new) return;
  unchecked_instance_new = base->tp_new;
  check_instance_creation(base);
}

}  // namespace extension
