/*
 * Fetches pictures over HTTP and keeps them in JSON as hex text, two digits to a byte, high digit
 * first.
 */
#include "engine/gfx/Picture.h"

#include <charconv>

#include "engine/AppServices.h"
#include "engine/data/Strings.h"
#include "engine/gfx/Assets.h"
#include "engine/gfx/SpriteLibrary.h"

namespace simmer {

namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr int kHex = 16;

}  // namespace

void Picture::Download(Owner& owner, const std::string& url, std::function<void(const Picture&)> done) {
  // Only the scheme test ignores case; the request keeps the url as given, since paths can be
  // case-sensitive.
  const std::string address = Lowercase(url);
  if (!address.starts_with("http://") && !address.starts_with("https://")) return;
  HttpGet(owner, url, [done = std::move(done)](const HttpResponse& response) {
    const Picture picture{response.body};
    if (response.IsSuccess() && picture.ToSprite()) done(picture);
  });
}

const Sprite* Picture::ToSprite() const { return bytes.empty() ? nullptr : Sprites().FromEncoded(bytes); }

Json ToJson(const Picture& picture) {
  if (!picture) return {};
  std::string hex;
  // Unsigned bytes keep the index from going negative: 0xA5 gives 10 and 5, so "a5".
  for (const unsigned char byte : picture.bytes) hex += {kHexDigits[byte / kHex], kHexDigits[byte % kHex]};
  return Json(std::move(hex));
}

void ReadJson(const Json& json, Picture& picture) {
  picture = {};
  // An odd last digit is dropped.
  for (std::string_view hex = json.AsString(); hex.size() >= 2; hex.remove_prefix(2)) {
    // Stays 0 when the pair does not start with a hex digit.
    unsigned char byte = 0;
    std::from_chars(hex.data(), hex.data() + 2, byte, kHex);
    picture.bytes += static_cast<char>(byte);
  }
}

}  // namespace simmer
