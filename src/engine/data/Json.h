#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace simmer {

/// A JSON value whose objects keep their order. It spares game code the weight of the parser's header.
class Json {
 public:
  struct Member;
  using Array = std::vector<Json>;
  using Object = std::vector<Member>;

  /// Null.
  Json();
  explicit Json(bool value);
  explicit Json(std::int64_t value);
  explicit Json(double value);
  explicit Json(std::string value);
  explicit Json(const char*) = delete;
  explicit Json(Array items);
  explicit Json(Object members);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  /// Empty when the text is not JSON, or is nested absurdly deep.
  static std::optional<Json> Parse(std::string_view text);
  /// One line.
  std::string Dump() const;

  bool IsNull() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  // Each throws EngineError when the value is of another kind.
  bool AsBool() const;
  std::int64_t AsInteger() const;
  double AsDouble() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  const Object& AsObject() const;

  /// Null when this is no object or lacks the member.
  const Json* Find(std::string_view name) const;
  /// Replaces or appends a member; anything but an object becomes an empty one first.
  void Set(std::string_view name, Json value);

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

struct Json::Member {
  std::string name;
  Json value;
};

}  // namespace simmer
