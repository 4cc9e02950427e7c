#pragma once

#include <algorithm>
#include <concepts>

#include "engine/data/Records.h"

namespace simmer {

/// No play reaches these, and they leave room to go on adding without overflow.
inline constexpr int kLargestSavedCount = 1'000'000'000;
inline constexpr double kLargestSavedAmount = 1e15;

/// Brings every number in a value into the range that play can produce. A whole number is a count, a level or
/// an id, and so is not below 0, or below its field's default where that is negative. A record names a
/// field that may go below 0 as its `kSignedField`.
template <class T>
void BringInBounds(T& value, int least = 0) {
  if constexpr (std::same_as<T, int>) {
    value = std::clamp(value, least, kLargestSavedCount);
  } else if constexpr (std::floating_point<T>) {
    constexpr T kLargest = std::same_as<T, float> ? kLargestSavedCount : kLargestSavedAmount;
    value = std::clamp(value, -kLargest, kLargest);
  } else if constexpr (Record<T>) {
    std::vector<int> floors;
    T{}.VisitFields([&]<class Field>([[maybe_unused]] std::string_view name, const Field& blank) {
      floors.push_back(0);
      if constexpr (std::same_as<Field, int>) floors.back() = std::min(blank, 0);
      if constexpr (requires { T::kSignedField; }) {
        if (name == T::kSignedField) floors.back() = -kLargestSavedCount;
      }
    });
    auto floor = floors.begin();
    value.VisitFields([&](std::string_view, auto& field) { BringInBounds(field, *floor++); });
  } else if constexpr (requires { value.Keys(); }) {
    for (auto& entry : value) BringInBounds(entry.second);
  } else if constexpr (requires { value.emplace_back(); }) {
    for (auto&& item : value) BringInBounds(item);
  } else if constexpr (requires { value.has_value(); }) {
    if (value) BringInBounds(*value);
  }
}

}  // namespace simmer
