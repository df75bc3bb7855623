/*
 * Raises the ValueErrors for failed name and table lookups.
 */
#include "enumeration.h"

#include <cstring>

namespace extension {

void raise_no_member(const char* text) {
  // A byte 0xff in the text, for example, appears as \xff.
  pybind11::object message = pybind11::reinterpret_steal<pybind11::object>(
      PyUnicode_DecodeUTF8(text, static_cast<Py_ssize_t>(std::strlen(text)),
                           "backslashreplace"));
  if (!message) throw pybind11::error_already_set();
  // The error must be set first, because error_already_set picks up the pending Python error.
  PyErr_SetObject(PyExc_ValueError, message.ptr());
  throw pybind11::error_already_set();
}

// Sector with value -1 gives "Sector value -1 names no member".
void raise_no_entry(const char* class_name, std::int32_t value) {
  throw pybind11::value_error(std::string(class_name) + " value " +
                              std::to_string(value) + " names no member");
}

}  // namespace extension
