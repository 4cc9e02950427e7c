#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/data/DateTime.h"
#include "engine/data/Json.h"
#include "engine/data/OrderedMap.h"

// Records to and from JSON. A record is a struct with SIMMER_FIELDS; its fields may be bools, numbers, enums,
// texts, dates, points, optionals, vectors, OrderedMaps and other records. ReadJson throws EngineError on a
// value of the wrong kind. Overload ToJson and ReadJson beside a type to store it in a form of its own.

namespace simmer {

template <class T>
concept Record = requires(T& record) { record.VisitFields([](std::string_view, auto&) {}); };

Json ToJson(bool value);
Json ToJson(int value);
Json ToJson(std::int64_t value);
Json ToJson(float value);
Json ToJson(double value);
Json ToJson(const std::string& value);
Json ToJson(const char*) = delete;
Json ToJson(DateTime value);
Json ToJson(TimeSpan value);
Json ToJson(Vec2 value);
inline Json ToJson(const Json& value) { return value; }

void ReadJson(const Json& json, bool& value);
void ReadJson(const Json& json, int& value);
void ReadJson(const Json& json, std::int64_t& value);
void ReadJson(const Json& json, float& value);
void ReadJson(const Json& json, double& value);
void ReadJson(const Json& json, std::string& value);
void ReadJson(const Json& json, DateTime& value);
void ReadJson(const Json& json, TimeSpan& value);
void ReadJson(const Json& json, Vec2& value);
inline void ReadJson(const Json& json, Json& value) { value = json; }

template <class T>
Json ToJson(const std::optional<T>& value);
template <class T>
Json ToJson(const std::vector<T>& list);
template <class Key, class Value>
Json ToJson(const OrderedMap<Key, Value>& map);
template <Record T>
Json ToJson(const T& record);

template <class T>
  requires std::is_enum_v<T>
Json ToJson(T value) {
  return ToJson(static_cast<int>(value));
}

template <class T>
Json ToJson(const std::optional<T>& value) {
  return value ? ToJson(*value) : Json();
}

template <class T>
Json ToJson(const std::vector<T>& list) {
  Json::Array items;
  for (const T& item : list) items.push_back(ToJson(item));
  return Json(std::move(items));
}

/// A map's key as the name of an object's member: texts as they are, anything else as its JSON.
std::string KeyToName(const Json& key);
Json NameToKey(const std::string& name, bool is_text);

template <class Key, class Value>
Json ToJson(const OrderedMap<Key, Value>& map) {
  Json::Object members;
  for (const auto& [key, value] : map) members.push_back({KeyToName(ToJson(key)), ToJson(value)});
  return Json(std::move(members));
}

template <Record T>
Json ToJson(const T& record) {
  Json object{Json::Object()};
  record.VisitFields([&](std::string_view name, const auto& field) { object.Set(name, ToJson(field)); });
  return object;
}

template <class T>
T FromJson(const Json& json) {
  T value{};
  ReadJson(json, value);
  return value;
}

template <class T>
  requires std::is_enum_v<T>
void ReadJson(const Json& json, T& value) {
  value = static_cast<T>(FromJson<int>(json));
}

template <class T>
void ReadJson(const Json& json, std::optional<T>& value) {
  value.reset();
  if (!json.IsNull()) value = FromJson<T>(json);
}

template <class T>
void ReadJson(const Json& json, std::vector<T>& list) {
  list.clear();
  for (const Json& item : json.AsArray()) list.push_back(FromJson<T>(item));
}

template <class Key, class Value>
void ReadJson(const Json& json, OrderedMap<Key, Value>& map) {
  map.Clear();
  const bool is_text = ToJson(Key{}).IsString();
  for (const auto& [name, value] : json.AsObject()) {
    map.Set(FromJson<Key>(NameToKey(name, is_text)), FromJson<Value>(value));
  }
}

/// A field that is missing keeps its default, and so does a null one unless it is an optional.
template <Record T>
void ReadJson(const Json& json, T& record) {
  json.AsObject();
  record.VisitFields([&](std::string_view name, auto& field) {
    const Json* value = json.Find(name);
    if (value && (!value->IsNull() || requires { field = std::nullopt; })) ReadJson(*value, field);
  });
}

/// Empty when the text is not JSON or does not fit the type.
template <class T>
std::optional<T> ParseRecord(std::string_view text) {
  const auto json = Json::Parse(text);
  if (!json) return std::nullopt;
  try {
    return FromJson<T>(*json);
  } catch (const EngineError&) {
    return std::nullopt;
  }
}

}  // namespace simmer
