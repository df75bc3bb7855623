// Benchmark-only module `bench_floor`: the cheapest pybind11 calls of each
// shape the module `extension` binds, so that the benchmark can tell the cost of
// pybind11's dispatcher and casters apart from the work our functions do.
//
// Each function does nothing but produce its result. The text and the list
// they return can be set from Python, so that a floor call converts exactly
// the result the call it is compared with converts (same bytes, same length).
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

enum class Shape : std::int32_t { A, B, C, D };

std::string& fixed_text() {
  static std::string text = "A";
  return text;
}

std::vector<Shape>& fixed_members() {
  static std::vector<Shape> members{Shape::A, Shape::B, Shape::C};
  return members;
}

// The shapes of our binding functions: `const E&` in, a string, a member or a
// list of members out, and a `const char*` factory.
std::string shape_text(const Shape&) { return fixed_text(); }
Shape shape_member(const Shape&) { return Shape::B; }
std::vector<Shape> shape_members(const Shape&) { return fixed_members(); }
void shape_noop(const Shape&) {}

Shape shape_from_name(const char* text) {
  // A leading '!' stands for a name that is no member: the idiomatic
  // pybind11 way to raise ValueError with the text.
  if (text != nullptr && text[0] == '!') throw pybind11::value_error(text);
  return Shape::A;
}

}  // namespace

PYBIND11_MODULE(bench_floor, module) {
  namespace py = pybind11;
  module.doc() = "pybind11 floor calls for the benchmark";

  py::enum_<Shape> cls(module, "Shape", py::arithmetic());
  cls.value("A", Shape::A).value("B", Shape::B).value("C", Shape::C).value("D", Shape::D);
  // Installed as `extension` installs its own: prepended to pybind11's chains.
  py::cpp_function str_chain(shape_text, py::name("__str__"), py::is_method(cls),
                             py::sibling(py::getattr(cls, "__str__", py::none())),
                             py::prepend());
  cls.attr("__str__") = str_chain;
  cls.def("__repr__", shape_text, py::prepend());
  cls.def(py::init(&shape_from_name));
  cls.def("noop", shape_noop);
  cls.def("text", shape_text);
  cls.def("member", shape_member);
  cls.def("members", shape_members);

  module.def("echo", [](py::str text) { return text; });
  module.def("set_text", [](std::string text) { fixed_text() = std::move(text); });
  module.def("set_member_count", [](std::size_t count) {
    std::vector<Shape>& members = fixed_members();
    members.clear();
    for (std::size_t i = 0; i < count; ++i) members.push_back(static_cast<Shape>(i % 4));
  });
}
