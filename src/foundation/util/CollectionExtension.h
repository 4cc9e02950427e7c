#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/OrderedMap.h"

namespace simmer {

struct DictionaryExtension {
  /// The value type's default when the key is missing.
  template <class Key, class Value>
  static Value TryGet(const OrderedMap<Key, Value>& dictionary, const std::type_identity_t<Key>& key) {
    return dictionary.ValueOr(key);
  }
  static void AddData(auto& dictionary, const auto& key, auto value) {
    dictionary.Set(key, std::move(value));
  }
  static void RemoveKey(auto& dictionary, const auto& key) { dictionary.Remove(key); }
};

struct ListExtension {
  template <class T>
  static void Copy(std::vector<T>& list, const std::vector<T>& source) {
    list = source;
  }
  template <class List>
  static auto ToList(const List* elements) -> std::optional<std::vector<typename List::value_type>> {
    if (!elements) return std::nullopt;
    return std::vector(elements->begin(), elements->end());
  }
  static auto ToArray(const auto* list) { return ToList(list); }
};

struct ArrayHelper {
  template <class T>
  static T& AddArrayElement(std::vector<T>& array, T element = {}) {
    return array.emplace_back(std::move(element));
  }
  /// An index that is out of range is logged and changes nothing.
  template <class T>
  static void DeleteArrayElement(std::vector<T>& array, int index) {
    if (index < 0 || index >= std::ssize(array)) return Log("invalid index in DeleteArrayElement: {}", index);
    array.erase(array.begin() + index);
  }
};

struct EnumExtension {
  /// The number of members of an `enum class` whose values lie from 0 to 63.
  template <class Enum>
  static constexpr int GetEnumLength() {
    return []<int... values>(std::integer_sequence<int, values...>) {
      return (IsNamed<static_cast<Enum>(values)>() + ...);
    }(std::make_integer_sequence<int, 64>());
  }

 private:
  // The compiler spells a value that has no name as a cast: "(Colour)7".
  template <auto value>
  static constexpr bool IsNamed() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    return signature[signature.find_last_not_of("0123456789]")] != ')';
  }
};

template <class T>
constexpr bool IsNullable(const T&) {
  return false;
}
template <class T>
constexpr bool IsNullable(const std::optional<T>&) {
  return true;
}

}  // namespace simmer
