#pragma once

#include <functional>
#include <string>

#include "engine/data/Json.h"

namespace simmer {

class Owner;
struct Sprite;

/// A downloaded picture, as the bytes of its file. It can be a field of a record; the default is no picture.
struct Picture {
  std::string bytes;

  /// Fetches an http(s) address. `done` runs only for a picture that decodes, and only while `owner` lives.
  static void Download(Owner& owner, const std::string& url, std::function<void(const Picture&)> done);

  /// Null when there is no picture.
  const Sprite* ToSprite() const;

  explicit operator bool() const { return !bytes.empty(); }
  bool operator==(const Picture&) const = default;
};

Json ToJson(const Picture& picture);
void ReadJson(const Json& json, Picture& picture);

}  // namespace simmer
