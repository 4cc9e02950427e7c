#pragma once

#include <fmt/format.h>

#include "engine/gfx/TextLayout.h"
#include "engine/scene/Graphic.h"

namespace simmer {

/// Rich text. Along an axis without a size the node hugs the text; a width wraps it, and a text that still
/// does not fit is drawn smaller rather than cut off.
class Text : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  template <class Arg, class... Args>
  void SetText(fmt::format_string<Arg, Args...> format, Arg&& arg, Args&&... args) {
    SetText(fmt::format(format, std::forward<Arg>(arg), std::forward<Args>(args)...));
  }
  /// For texts from outside the game: tags are shown as they are, until the next SetText.
  void SetPlainText(std::string text);

  /// The colour is the graphic's own `color`.
  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  /// What the text measures, wrapped, before any shrinking.
  Vec2 PreferredSize() const { return layout_.size; }
  /// The size its glyphs are drawn at, once a text too long for its room has shrunk.
  float DrawnFontSize() const { return style_.size * zoom_; }

  void Bind(Binder& binder) override;
  void Draw(const DrawContext& context) override;

  /// Greys the outline, as on a button that is switched off.
  bool muted = false;

 private:
  void Show(std::string text, bool plain);
  void Layout() override;
  Vec2 Room() const;

  std::string text_;
  TextStyle style_;
  TextLayout layout_;
  float zoom_ = 1;
  float maxWidth_ = 0;
  bool wraps_ = true;
  bool plain_ = false;
  bool hugsWidth_ = true;
  bool hugsHeight_ = true;
};

}  // namespace simmer
