/*
 * Stands in for a real device: it tests only the first four bytes of an encoded picture, and its
 * textures ignore every update.
 */
#include "engine/gfx/NullGraphics.h"

namespace simmer {
namespace {

class NullTexture : public Texture {
 public:
  void Update(int, int, const Bitmap&) override {}
};

}  // namespace

std::optional<Bitmap> NullGraphics::Decode(std::string_view bytes) {
  if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("RIFF")) return std::nullopt;
  return Bitmap::Filled(1, 1);
}

std::unique_ptr<Texture> NullGraphics::CreateTexture(int, int) { return std::make_unique<NullTexture>(); }

}  // namespace simmer
