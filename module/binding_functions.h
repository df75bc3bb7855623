// The functions behind the members of the Python classes. Each is a thin
// instance of the generic path in enumeration.h.
#pragma once

#include <string>

#include "enumeration.h"

namespace extension {

// prefix_from_name, prefix_str and prefix_repr of every enumeration.
#define VELQUOR_ENUMERATION(Type, prefix, MEMBERS, field)                      \
  inline velquor::Type prefix##_from_name(const char* text) {                  \
    return from_name<velquor::Type>(text);                                     \
  }                                                                            \
  inline std::string prefix##_str(const velquor::Type& value) { return str(value); } \
  inline std::string prefix##_repr(const velquor::Type& value) { return repr(value); }
#include "velquor/enumerations.def"
#undef VELQUOR_ENUMERATION

}  // namespace extension
