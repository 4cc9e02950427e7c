/*
 * Opens the shared sprite library and font within the running App, and turns a sprite's name in an
 * attribute into a pointer. The font takes its glyph slot from the library, so asking for the font
 * opens the sprites too.
 */
#include "engine/gfx/Assets.h"

#include "engine/App.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/scene/Attributes.h"

namespace simmer {
namespace {

GraphicsDevice& Graphics() { return App::Current().Service<GraphicsDevice>(); }

}  // namespace

SpriteLibrary& Sprites() {
  return App::Current().Get<SpriteLibrary>([](void* memory) {
    new (memory) SpriteLibrary(Content(), Graphics(), ScreenSize().x / kReferenceScreen.x);
  });
}

Font& GameFont() {
  return App::Current().Get<Font>(
      [](void* memory) { new (memory) Font(Content(), Graphics(), Sprites().GlyphSlot()); });
}

bool ParseValue(std::string_view text, const Sprite*& value) {
  value = Sprites().Find(text);
  // Empty text passes even without a sprite; any other name must be found.
  return value || text.empty();
}

}  // namespace simmer
