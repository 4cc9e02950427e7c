#pragma once

#include <string_view>

namespace simmer {

/// Takes the first name off a comma-separated list.
std::string_view TakeFieldName(std::string_view& names);

/// Calls `visit(name, field)` for each field; `names` spells the fields in the same order.
template <class Visitor, class... Fields>
void ForEachField(Visitor&& visit, [[maybe_unused]] std::string_view names, Fields&... fields) {
  (visit(TakeFieldName(names), fields), ...);
}

}  // namespace simmer

/// Lists the fields of a saved record or a table row, which are stored under their own names.
#define SIMMER_FIELDS(...)                                    \
  template <class Visitor>                                    \
  void VisitFields(Visitor&& visit) {                         \
    ::simmer::ForEachField(visit, #__VA_ARGS__, __VA_ARGS__); \
  }                                                           \
  template <class Visitor>                                    \
  void VisitFields(Visitor&& visit) const {                   \
    ::simmer::ForEachField(visit, #__VA_ARGS__, __VA_ARGS__); \
  }
