/*
 * Holds a JSON value as one variant and leaves to the nlohmann library the parsing, the writing of
 * doubles and the escaping of text. Parse copies the library's document into Json values by
 * recursion. Dump writes single values itself and hands lists and objects to Write, which calls
 * Dump for the single values within; without that split the two would call each other without end.
 */
#include "engine/data/Json.h"

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"

namespace simmer {

using Document = nlohmann::ordered_json;

namespace {

// FromDocument and Write recurse once per level, so this bounds the stack that a parsed text can
// use.
constexpr int kDeepestNesting = 64;
/// Every whole number up to this is exact as a double.
constexpr double kLargestExactInteger = 0x1p53;

template <class T>
const T& Expect(const auto& value, std::string_view kind) {
  if (const T* held = std::get_if<T>(&value)) return *held;
  throw EngineError("expected {}", kind);
}

Json FromNumber(const Document& number) {
  // Whole numbers beyond the signed 64-bit range, from 9223372036854775808 on, become doubles and
  // may lose their last digits.
  const bool huge = number.is_number_unsigned() && !std::in_range<std::int64_t>(number.get<std::uint64_t>());
  return number.is_number_float() || huge ? Json(number.get<double>()) : Json(number.get<std::int64_t>());
}

Json FromDocument(const Document& document) {
  if (document.is_boolean()) return Json(document.get<bool>());
  if (document.is_string()) return Json(document.get<std::string>());
  if (document.is_number()) return FromNumber(document);
  if (document.is_array()) {
    Json::Array items;
    for (const Document& item : document) items.push_back(FromDocument(item));
    return Json(std::move(items));
  }
  if (!document.is_object()) return {};
  Json::Object members;
  for (const auto& [name, value] : document.items()) members.push_back({name, FromDocument(value)});
  return Json(std::move(members));
}

std::string Quoted(const std::string& text) {
  // Printable ASCII without a quote or backslash needs no escapes and skips the library.
  const auto is_plain = [](unsigned char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
  if (std::ranges::all_of(text, is_plain)) return '"' + text + '"';
  // Other text stays UTF-8 where it can, and bytes that are not valid UTF-8 become the replacement
  // character instead of making dump throw.
  return Document(text).dump(-1, ' ', false, Document::error_handler_t::replace);
}

// Records are written on every change, so lists and objects go straight to text, without a Document.
void Write(const Json& json, std::string& out) {
  const char* separator = "";
  if (json.IsArray()) {
    out += '[';
    for (const Json& item : json.AsArray()) Write(item, out += std::exchange(separator, ","));
    out += ']';
  } else if (json.IsObject()) {
    out += '{';
    for (const auto& [name, value] : json.AsObject()) {
      Write(value, out.append(std::exchange(separator, ",")).append(Quoted(name)).append(":"));
    }
    out += '}';
  } else {
    out += json.Dump();
  }
}

}  // namespace

// These are defaulted here because Member is still an incomplete type inside the class.
Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(Object members) : value_(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

std::optional<Json> Json::Parse(std::string_view text) {
  bool too_deep = false;
  const auto watch_depth = [&](int depth, Document::parse_event_t, Document&) {
    // Once set, the flag stays set. Returning false only drops the value at hand, which could
    // leave a shorter document that looks whole, so the flag is tested again after the parse.
    too_deep |= depth > kDeepestNesting;
    return !too_deep;
  };
  const Document document = Document::parse(text, watch_depth, /*allow_exceptions=*/false);
  if (too_deep || document.is_discarded()) return std::nullopt;
  return FromDocument(document);
}

std::string Json::Dump() const {
  if (IsNull()) return "null";
  if (IsString()) return Quoted(AsString());
  if (const auto* flag = std::get_if<bool>(&value_)) return *flag ? "true" : "false";
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return std::to_string(*whole);
  // Whole numbers have returned by now. The library writes 2.0 with its decimal, so it is read
  // back as a double, and writes a number that is not finite as null.
  if (IsNumber()) return Document(AsDouble()).dump();
  std::string text;
  Write(*this, text);
  return text;
}

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(value_); }
bool Json::IsString() const { return std::holds_alternative<std::string>(value_); }
bool Json::IsArray() const { return std::holds_alternative<Array>(value_); }
bool Json::IsObject() const { return std::holds_alternative<Object>(value_); }
bool Json::IsNumber() const {
  return std::holds_alternative<std::int64_t>(value_) || std::holds_alternative<double>(value_);
}

bool Json::AsBool() const { return Expect<bool>(value_, "true or false"); }
const std::string& Json::AsString() const { return Expect<std::string>(value_, "a text"); }
const Json::Array& Json::AsArray() const { return Expect<Array>(value_, "a list"); }
const Json::Object& Json::AsObject() const { return Expect<Object>(value_, "an object"); }

std::int64_t Json::AsInteger() const {
  const double* real = std::get_if<double>(&value_);
  // A double such as 3.0 passes as 3. One such as 2.5, or one beyond the limit, where neighbouring
  // whole numbers can share a double, falls through to Expect, which throws.
  if (real && *real == std::trunc(*real) && std::abs(*real) <= kLargestExactInteger) {
    return static_cast<std::int64_t>(*real);
  }
  return Expect<std::int64_t>(value_, "a whole number");
}

double Json::AsDouble() const {
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*whole);
  return Expect<double>(value_, "a number");
}

const Json* Json::Find(std::string_view name) const {
  if (!IsObject()) return nullptr;
  for (const Member& member : AsObject()) {
    // The pointer leads into this value's own list and is good only until that list changes.
    if (member.name == name) return &member.value;
  }
  return nullptr;
}

void Json::Set(std::string_view name, Json value) {
  if (!IsObject()) value_ = Object();
  Object& members = std::get<Object>(value_);
  // A replaced member keeps its place, so the order in Dump does not change.
  const auto old = std::ranges::find(members, name, &Member::name);
  if (old == members.end()) {
    members.push_back({std::string(name), std::move(value)});
  } else {
    old->value = std::move(value);
  }
}

}  // namespace simmer
