/*
 * Demangles a type's name and rewrites it in dotted form, falling back on the raw name where
 * demangling fails.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace simmer {
namespace {

// `to` must not contain `from`, or the search would never run dry.
void Replace(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), to);
}

}  // namespace

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name = demangled ? demangled.get() : type.name();
  // Prefixes go before the dots come in, or they would no longer match: "simmer::ui::Panel"
  // becomes "ui.Panel".
  Replace(name, "simmer::", "");
  Replace(name, "(anonymous namespace)::", "");
  Replace(name, "::", ".");
  return name;
}

}  // namespace simmer
