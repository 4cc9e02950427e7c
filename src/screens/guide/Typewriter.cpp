/*
 * Reveals a rich text prefix by prefix, stepping over tags whole and closing an open one for the
 * moment.
 */
#include "screens/guide/Typewriter.h"

#include "engine/core/Utf8.h"

namespace simmer {

namespace {

constexpr float kSecondsBeforeTyping = 0.5f;
constexpr float kSecondsPerCharacter = 0.02f;

}  // namespace

Routine TypeOut(Ref<Text> label, std::string text) {
  label->SetText("");
  co_await Seconds(kSecondsBeforeTyping);
  std::string_view rest = text;
  std::string closingTag;
  while (!rest.empty()) {
    const size_t tagEnd = rest.front() == '<' ? rest.find('>') : std::string_view::npos;
    if (tagEnd != std::string_view::npos) {
      // For "<color=red>" the name ends before the '=', which gives "</color>"; a closing tag
      // clears it. One tag is remembered, so tags must not be nested.
      closingTag = rest[1] == '/' ? "" : fmt::format("</{}>", rest.substr(1, rest.find_first_of("=>") - 1));
      rest.remove_prefix(tagEnd + 1);
      continue;
    }
    TakeCodePoint(rest);
    label->SetText(text.substr(0, text.size() - rest.size()) + closingTag);
    co_await Seconds(kSecondsPerCharacter);
  }
  co_await Seconds(kSecondsPerCharacter);
}

}  // namespace simmer
