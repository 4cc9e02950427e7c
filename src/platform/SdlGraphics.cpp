/*
 * Decodes pictures, holds them in SDL textures and draws the engine's batches with an SDL
 * renderer. Present() loads a frame's pages, draws its batches and then shows the frame or, off
 * screen, reads a pixel back to finish it. Textures report to the graphics that made them, through
 * references, when they are made, filled or freed; Present() uses that to decide when to give
 * memory back. Renderer() starts OpenGL on first use, so code that may run before any drawing goes
 * through it rather than through the pointer.
 */
#include "platform/SdlGraphics.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <malloc.h>
#include <webp/decode.h>

#include "engine/core/Error.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/TexturePage.h"
#include "platform/SdlWindow.h"

namespace simmer {
namespace {

constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

using Surface =
    std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

int Pitch(const Bitmap& bitmap) { return bitmap.width * Bitmap::kChannels; }

// Holds references into the SdlGraphics that made it and writes through one even as it is
// destroyed, so it must not outlive that object.
class SdlTexture : public Texture {
 public:
  SdlTexture(SDL_Renderer* renderer, int width, int height, bool& heapChanged, std::size_t& uploaded)
      : texture_(SDL_CreateTexture(renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, width, height),
                 SDL_DestroyTexture),
        heapChanged_(heapChanged),
        uploaded_(uploaded) {
    if (!texture_) throw EngineError("cannot make a texture: {}", SDL_GetError());
    heapChanged_ = true;
    // The source's colour is added unscaled, so it must already be multiplied by its alpha. White
    // at half cover is stored as 0.5, and over 0.4 it gives 0.5 + 0.4 * (1 - 0.5) = 0.7.
    constexpr auto kAdd = SDL_BLENDOPERATION_ADD;
    constexpr auto kOne = SDL_BLENDFACTOR_ONE;
    constexpr auto kUncovered = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    SDL_SetTextureBlendMode(Handle(),
                            SDL_ComposeCustomBlendMode(kOne, kUncovered, kAdd, kOne, kUncovered, kAdd));
    SDL_SetTextureScaleMode(Handle(), SDL_ScaleModeLinear);
  }
  ~SdlTexture() override { heapChanged_ = true; }

  void Update(int x, int y, const Bitmap& bitmap) override {
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(Handle(), &area, bitmap.pixels.data(), Pitch(bitmap));
    uploaded_ += bitmap.pixels.size();
  }

  SDL_Texture* Handle() const { return texture_.get(); }

 private:
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture_;
  bool& heapChanged_;
  std::size_t& uploaded_;
};

void PrepareForDecoding() {
  // Left to the first use, this could happen on two threads at once.
  IMG_Init(IMG_INIT_WEBP);
  ShareOneHeap();
}

/// Straight into the bitmap, which spares a copy of the whole picture while a page loads.
std::optional<Bitmap> DecodeWebp(std::string_view bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  int width = 0, height = 0;
  // This reads only the header, so a picture that is too large is turned down before memory is
  // taken for its pixels. Bytes that are not WebP end here too, and Decode() then tries the other
  // formats.
  if (!WebPGetInfo(data, bytes.size(), &width, &height)) return std::nullopt;
  if (std::max(width, height) > TextureSheet::kWidest) return std::nullopt;
  Bitmap bitmap = Bitmap::Unfilled(width, height);
  if (!WebPDecodeRGBAInto(data, bytes.size(), bitmap.pixels.data(), bitmap.pixels.size(), Pitch(bitmap))) {
    return std::nullopt;
  }
  return bitmap;
}

/// Downloaded bytes come through here, so only the expected decoders ever see them.
Surface LoadSurface(std::string_view bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return nullptr;
  // Each of these checks puts the stream back where it was, so the next one and the decoder start
  // from the first byte.
  const bool expected = IMG_isWEBP(stream) || IMG_isPNG(stream) || IMG_isJPG(stream);
  Surface surface(expected ? IMG_Load_RW(stream, /*freesrc=*/0) : nullptr);
  SDL_RWclose(stream);
  return surface;
}

}  // namespace

void ShareOneHeap() {
#ifdef __GLIBC__
  constexpr int kMebibyte = 1 << 20;
  mallopt(M_ARENA_MAX, 1);
  // Blocks below 16 MiB come from the heap and reuse its room: a picture of 1024 by 1024 takes 4
  // MiB there. Larger ones are mapped on their own and go back to the system when freed. Setting
  // the thresholds also stops glibc from moving them by itself.
  mallopt(M_MMAP_THRESHOLD, 16 * kMebibyte);
  mallopt(M_TRIM_THRESHOLD, 32 * kMebibyte);
#endif
}

SdlGraphics::SdlGraphics(SdlWindow& window) : window_(&window) {
  PrepareForDecoding();
  Renderer();
}

SdlGraphics::SdlGraphics(int width, int height)
    : offscreenSize_({static_cast<float>(width), static_cast<float>(height)}) {
  PrepareForDecoding();
}

SdlGraphics::~SdlGraphics() {
  // An off-screen window is a member, destroyed after this body, so the renderer goes before the
  // window it draws into. There is none if nothing was ever drawn off screen.
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

SDL_Renderer* SdlGraphics::Renderer() {
  if (renderer_) return renderer_;
  if (!window_) {
    offscreenWindow_ = std::make_unique<SdlWindow>(*offscreenSize_);
    window_ = offscreenWindow_.get();
  }
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  // SDL turns batching off when a driver is asked for by name, as above, unless this hint asks for
  // it. Both hints count only if set before the renderer is made.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Off screen there is no display to wait for, so frames are made as fast as they can be.
  const Uint32 pacing = offscreenSize_ ? 0 : SDL_RENDERER_PRESENTVSYNC;
  renderer_ = SDL_CreateRenderer(window_->Handle(), -1, SDL_RENDERER_ACCELERATED | pacing);
  if (!renderer_) throw EngineError("cannot start OpenGL ES: {}", SDL_GetError());
  if (SDL_GL_GetCurrentContext()) finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  return renderer_;
}

void SdlGraphics::Resize(Vec2 size) {
  if (!offscreenSize_) throw EngineError("only a screen that is not shown can be resized from here");
  // Before the first drawing there is no window yet, and Renderer() will make it in this size.
  offscreenSize_ = size;
  if (offscreenWindow_)
    SDL_SetWindowSize(offscreenWindow_->Handle(), static_cast<int>(size.x), static_cast<int>(size.y));
}

Vec2 SdlGraphics::ScreenSize() const { return offscreenSize_ ? *offscreenSize_ : window_->PixelSize(); }

std::optional<Bitmap> SdlGraphics::Decode(std::string_view bytes) {
  if (auto webp = DecodeWebp(bytes)) return webp;
  Surface surface = LoadSurface(bytes);
  if (!surface || std::max(surface->w, surface->h) > TextureSheet::kWidest) return std::nullopt;
  // Bitmaps hold four bytes a pixel in RGBA order, while a JPEG, for one, decodes to three.
  if (surface->format->format != kPixelFormat)
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kPixelFormat, 0));
  if (!surface) return std::nullopt;
  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  return Bitmap{surface->w, surface->h, {pixels, pixels + surface->pitch * surface->h}};
}

std::unique_ptr<Texture> SdlGraphics::CreateTexture(int width, int height) {
  return std::make_unique<SdlTexture>(Renderer(), width, height, heapChanged_, uploaded_);
}

void SdlGraphics::Present(const DrawList& list) {
  // Loading may make textures, which sets heapChanged_, so it comes before the flag is read and
  // cleared. A texture freed later in this call counts towards the next frame.
  for (const auto& page : list.Pages()) page->Load();
  // Once the frame's pictures lie in their textures, and again once it is drawn with them.
  const bool heapChanged = std::exchange(heapChanged_, false);
  if (heapChanged) ReturnMemory();
  SDL_SetRenderDrawColor(Renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
  const float screenHeight = ScreenSize().y;
  for (const Batch& batch : list.Batches()) Draw(batch, screenHeight);
  if (offscreenSize_) {
    // Nothing else makes the driver finish this frame, and let go of the textures that it used.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer_, &corner, kPixelFormat, &pixel, sizeof pixel);
  } else {
    SDL_RenderPresent(renderer_);
  }
  if (whenPresented_) whenPresented_();
  if (heapChanged) ReturnMemory();
}

void SdlGraphics::ReturnMemory() {
  // The driver lets go of the textures that were freed only once it has finished the frames that drew
  // them; until then the next screen's pictures would come on top of them.
  if (finish_) finish_();
#ifdef __GLIBC__
  // Decoding leaves holes in the heap, and glibc returns only its top.
  malloc_trim(0);
#endif
}

void SdlGraphics::Draw(const Batch& batch, float screenHeight) {
  if (batch.indices.empty()) return;
  positions_.clear();
  // The engine's y points up and SDL's down: on a screen 800 high, 100 becomes 700. The vector is
  // a member so that its room is reused from batch to batch.
  for (const Vertex& vertex : batch.vertices)
    positions_.push_back({vertex.position.x, screenHeight - vertex.position.y});
  const Vertex& first = batch.vertices.front();
  // Positions are packed in their own array, while colours and texture coordinates are read in
  // place from the vertices; hence the different strides.
  const int status = SDL_RenderGeometryRaw(
      renderer_, static_cast<SdlTexture&>(batch.sheet->Load()).Handle(), &positions_.front().x, sizeof(Vec2),
      reinterpret_cast<const SDL_Color*>(first.color), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
      static_cast<int>(positions_.size()), batch.indices.data(), static_cast<int>(batch.indices.size()),
      sizeof(int));
  if (status != 0) throw EngineError("cannot draw: {}", SDL_GetError());
}

Bitmap SdlGraphics::ReadPixels() {
  Bitmap bitmap = Bitmap::Unfilled(static_cast<int>(ScreenSize().x), static_cast<int>(ScreenSize().y));
  if (SDL_RenderReadPixels(Renderer(), nullptr, kPixelFormat, bitmap.pixels.data(), Pitch(bitmap)) != 0) {
    throw EngineError("cannot read the screen: {}", SDL_GetError());
  }
  return bitmap;
}

void SdlGraphics::SavePng(const std::filesystem::path& file) {
  Bitmap bitmap = ReadPixels();
  // The surface borrows the bitmap's pixels without copying them, so the bitmap is declared first
  // and outlives it.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                                           SDL_BITSPERPIXEL(kPixelFormat), Pitch(bitmap),
                                                           kPixelFormat));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw EngineError("cannot write {}: {}", file.string(), SDL_GetError());
  }
}

}  // namespace simmer
