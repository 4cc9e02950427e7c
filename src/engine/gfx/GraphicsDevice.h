#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace simmer {

class DrawList;

/// RGBA bytes, top row first.
struct Bitmap {
  static constexpr int kChannels = 4;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  static Bitmap Filled(int width, int height, std::uint8_t byte = 0) {
    return {width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * kChannels, byte)};
  }
};

/// Pixels with premultiplied alpha, held by a device that must outlive them.
class Texture {
 public:
  virtual ~Texture() = default;
  /// Replaces the pixels whose top left corner is at (x, y).
  virtual void Update(int x, int y, const Bitmap& bitmap) = 0;
};

/// Whatever turns draw lists into pictures.
class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;

  /// In pixels.
  virtual Vec2 ScreenSize() const = 0;
  /// Reads a PNG, JPEG or WebP file's bytes; empty when they hold no picture of a usable size. Any thread may
  /// call it.
  virtual std::optional<Bitmap> Decode(std::string_view bytes) = 0;
  /// Its pixels are undefined until they are updated.
  virtual std::unique_ptr<Texture> CreateTexture(int width, int height) = 0;
  virtual void Present(const DrawList& list) = 0;
  /// The picture that was presented last.
  virtual Bitmap ReadPixels() = 0;
};

}  // namespace simmer
