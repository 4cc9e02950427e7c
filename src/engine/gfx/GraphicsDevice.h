#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace simmer {

class DrawList;

/// Leaves the bytes that a vector grows by as they are, for what overwrites them all.
template <class T>
struct Unset : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = Unset<U>;
  };
  template <class U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <class U, class... Arguments>
  void construct(U* at, Arguments&&... arguments) {
    ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
  }
};

/// RGBA bytes, top row first.
struct Bitmap {
  static constexpr int kChannels = 4;
  using Pixels = std::vector<std::uint8_t, Unset<std::uint8_t>>;

  int width = 0;
  int height = 0;
  Pixels pixels;

  static Bitmap Filled(int width, int height, std::uint8_t byte = 0) {
    return {width, height, Pixels(Size(width, height), byte)};
  }
  /// For a decoder or a filter that writes every byte.
  static Bitmap Unfilled(int width, int height) { return {width, height, Pixels(Size(width, height))}; }

 private:
  static size_t Size(int width, int height) { return static_cast<size_t>(width) * height * kChannels; }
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
