// Fuzzes every parse map with arbitrary bytes through the module's checked
// accessor. Each answer must agree with the names table: a text that is found
// is the name of the member it gives (or one of Currency's alias keys, which
// gives its minor unit); a text that is not found is no name of any member.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "table_lookup.h"
#include "velquor/velquor.h"

namespace {

[[noreturn]] void fail(const char* type, const char* what, const std::string& text) {
  std::fprintf(stderr, "%s: %s for text of %zu bytes:", type, what, text.size());
  for (unsigned char c : text) std::fprintf(stderr, " %02x", c);
  std::fprintf(stderr, "\n");
  std::abort();
}

// The parse-map keys beyond the member names, with the member each gives.
template <typename E>
std::map<std::string, E> alias_keys() {
  return {};
}
template <>
std::map<std::string, velquor::Currency> alias_keys<velquor::Currency>() {
#define ALIAS_KEY(alias, member) {alias, velquor::Currency::member},
  return {VELQUOR_CURRENCY_ALIASES(ALIAS_KEY)};
#undef ALIAS_KEY
}

template <typename E>
void check(const char* type, const std::vector<std::string>& names,
           const std::unordered_map<std::string, E>& parse_map, const std::string& text) {
  static const std::map<std::string, E> aliases = alias_keys<E>();
  const auto alias = aliases.find(text);
  if (const E* member = extension::parse_entry(parse_map, text)) {
    const auto value = static_cast<std::int32_t>(*member);
    if (value < 0 || static_cast<std::size_t>(value) >= names.size()) {
      fail(type, "parsed to a value outside the names table", text);
    }
    if (alias != aliases.end()) {
      if (alias->second != *member) fail(type, "alias key parsed to another member", text);
    } else if (names[static_cast<std::size_t>(value)] != text) {
      fail(type, "parsed to a member of another name", text);
    }
    return;
  }
  if (alias != aliases.end()) fail(type, "alias key not found", text);
  for (const std::string& name : names) {
    if (name == text) fail(type, "member name not found", text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
#define VELQUOR_ENUMERATION(Type, prefix, MEMBERS, field)                      \
  check(#Type, velquor::prefix##_names, velquor::prefix##_parse_map, text);
#include "velquor/enumerations.def"
#undef VELQUOR_ENUMERATION
  return 0;
}
