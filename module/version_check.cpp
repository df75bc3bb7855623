#include "version_check.h"

#include <cstring>

namespace extension {

bool interpreter_version_accepted(const char* compiled_for,
                                  const char* interpreter_version) {
  const std::size_t length = std::strlen(compiled_for);
  // strncmp stops at the end of a shorter version text, so nothing past it is read.
  if (std::strncmp(interpreter_version, compiled_for, length) != 0) return false;
  const char next = interpreter_version[length];
  return next < '0' || next > '9';
}

}  // namespace extension
