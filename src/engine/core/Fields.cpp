/*
 * Eats a list of names from the front, moving the caller's view past each one.
 */
#include "engine/core/Fields.h"

#include <algorithm>

namespace simmer {

std::string_view TakeFieldName(std::string_view& names) {
  // When only separators are left, npos is cut to the remaining size and the name comes back
  // empty.
  names.remove_prefix(std::min(names.find_first_not_of(", "), names.size()));
  const std::string_view name = names.substr(0, names.find_first_of(", "));
  names.remove_prefix(name.size());
  return name;
}

}  // namespace simmer
