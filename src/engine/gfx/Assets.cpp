#include "engine/gfx/Assets.h"

#include "engine/App.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/scene/Attributes.h"

namespace simmer {
namespace {

template <class T>
T& Opened(auto... getMore) {
  return App::Current().Get<T>(
      [&](void* memory) { new (memory) T(Content(), App::Current().Service<GraphicsDevice>(), getMore()...); });
}

}  // namespace

SpriteLibrary& Sprites() { return Opened<SpriteLibrary>(); }
Font& GameFont() { return Opened<Font>([] { return Sprites().GlyphSlot(); }); }

bool ParseValue(std::string_view text, const Sprite*& value) {
  value = Sprites().Find(text);
  return value || text.empty();
}

}  // namespace simmer
