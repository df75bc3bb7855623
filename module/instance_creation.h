#pragma once

namespace extension {

// Makes pybind11's instance creation refuse, with TypeError, a type that has
// no pybind11 class among its bases, instead of ending the process.
void check_instance_creation();

}  // namespace extension
