// Registration of one enumeration as a Python class.
#pragma once

#include <pybind11/pybind11.h>

#include <cstddef>
#include <string>
#include <typeinfo>

#include "enumeration.h"

namespace extension {

// Creates the class in the module with its members, prepends `str` and `repr`
// to the overload chains of __str__ and __repr__, and adds the name
// constructor after pybind11's integer constructor. The caller adds the
// class's reference-data members to the returned class.
template <typename E>
pybind11::enum_<E> bind_enumeration(pybind11::module_& module,
                                    E (*from_name)(const char*),
                                    std::string (*str)(const E&),
                                    std::string (*repr)(const E&)) {
  pybind11::enum_<E> cls(module, Enumeration<E>::name, pybind11::arithmetic());
  // An instance made by __new__ alone (the first step of unpickling, or by
  // hand) holds no value until __init__ or __setstate__ gives it one; a method
  // called before then makes pybind11 allocate the value, uninitialised by
  // default. Allocated value-initialised, such an instance reads as value 0.
  pybind11::detail::get_type_info(typeid(E))->operator_new = [](std::size_t) -> void* {
    return new E{};
  };
  const auto& names = Enumeration<E>::names();
  for (std::size_t value = 0; value < names.size(); ++value) {
    cls.value(names[value].c_str(), static_cast<E>(value));
  }
  // pybind11 names its enumeration __str__ "name", and class_::def stores a
  // chain under the name of its head, which would replace the `name`
  // property; so the prepended overload is installed under __str__ alone.
  pybind11::cpp_function str_chain(
      str, pybind11::name("__str__"), pybind11::is_method(cls),
      pybind11::sibling(pybind11::getattr(cls, "__str__", pybind11::none())),
      pybind11::prepend());
  cls.attr("__str__") = str_chain;
  cls.def("__repr__", repr, pybind11::prepend());
  cls.def(pybind11::init(from_name));
  return cls;
}

}  // namespace extension
