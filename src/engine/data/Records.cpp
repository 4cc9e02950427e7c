/*
 * Defines how single values are stored as Json and read back, through overloads of ToJson and
 * ReadJson. The readers here assign only after the conversion has succeeded, so a value of the
 * wrong kind throws and leaves the old one in place.
 */
#include "engine/data/Records.h"

#include "engine/data/Numbers.h"

namespace simmer {

namespace {

struct Point {
  float x = 0;
  float y = 0;
  SIMMER_FIELDS(x, y)
};

}  // namespace

Json ToJson(bool value) { return Json(value); }
Json ToJson(int value) { return Json(std::int64_t{value}); }
Json ToJson(std::int64_t value) { return Json(value); }
Json ToJson(double value) { return Json(value); }
Json ToJson(const std::string& value) { return Json(value); }
Json ToJson(DateTime value) { return Json(value.ToIso()); }
Json ToJson(TimeSpan value) { return Json(value.TotalSeconds()); }
Json ToJson(Vec2 value) { return ToJson(Point{value.x, value.y}); }

// Plainly widened, 0.3f would be stored as 0.30000001192092896.
Json ToJson(float value) {
  const double readable = ParseDouble(fmt::to_string(value)).value_or(value);
  // For 0.3f the double 0.3 narrows back to the same float and is stored; if narrowing gave
  // another float, the exact widening would be stored instead.
  return Json(static_cast<float>(readable) == value ? readable : double{value});
}

void ReadJson(const Json& json, bool& value) { value = json.AsBool(); }
void ReadJson(const Json& json, std::int64_t& value) { value = json.AsInteger(); }
void ReadJson(const Json& json, float& value) { value = static_cast<float>(json.AsDouble()); }
void ReadJson(const Json& json, double& value) { value = json.AsDouble(); }
void ReadJson(const Json& json, std::string& value) { value = json.AsString(); }
void ReadJson(const Json& json, TimeSpan& value) { value = TimeSpan::FromSeconds(json.AsDouble()); }

void ReadJson(const Json& json, int& value) {
  // 3000000000 passes AsInteger but does not fit an int, so it is refused here rather than cut
  // down.
  if (!std::in_range<int>(json.AsInteger())) throw EngineError("{} is too large", json.Dump());
  value = static_cast<int>(json.AsInteger());
}

void ReadJson(const Json& json, DateTime& value) {
  const auto time = DateTime::Parse(json.AsString());
  if (!time) throw EngineError("{} is not a date", json.Dump());
  value = *time;
}

void ReadJson(const Json& json, Vec2& value) {
  const auto point = FromJson<Point>(json);
  value = {point.x, point.y};
}

std::string KeyToName(const Json& key) { return key.IsString() ? key.AsString() : key.Dump(); }

// The name 5 alone does not say whether the key was a text or a number, so is_text decides. A name
// that should be JSON but cannot be parsed becomes null.
Json NameToKey(const std::string& name, bool is_text) {
  return is_text ? Json(name) : Json::Parse(name).value_or(Json());
}

}  // namespace simmer
