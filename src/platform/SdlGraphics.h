#pragma once

#include <filesystem>
#include <functional>

#include "engine/gfx/Batcher.h"
#include "engine/gfx/GraphicsDevice.h"

struct SDL_Renderer;

namespace simmer {

class SdlWindow;

/// Makes every thread allocate from the one heap, which keeps its room: touching fresh memory costs more than
/// decoding does. glibc gives each thread that allocates before this a heap of its own, which it keeps, so a
/// program calls it before it starts a thread. The graphics call it too, for programs that start none first.
void ShareOneHeap();

/// Draws with OpenGL ES through SDL, into a window or off screen.
class SdlGraphics : public GraphicsDevice {
 public:
  explicit SdlGraphics(SdlWindow& window);
  /// Draws off screen and needs no display. OpenGL is started only when something is drawn.
  SdlGraphics(int width, int height);
  ~SdlGraphics() override;

  Vec2 ScreenSize() const override;
  std::optional<Bitmap> Decode(std::string_view bytes) override;
  std::unique_ptr<Texture> CreateTexture(int width, int height) override;
  void Present(const DrawList& list) override;
  /// Off screen only: a window gives its picture away when it shows it.
  Bitmap ReadPixels() override;
  /// Off screen only, as a window is resized by its user.
  void Resize(Vec2 size);

  /// Writes what ReadPixels() sees. Throws EngineError when it cannot.
  void SavePng(const std::filesystem::path& file);
  /// Called as soon as a frame is on the screen (or, off screen, finished), before the rest of Present(), so
  /// that input that comes after the frame showed goes by it.
  void WhenPresented(std::function<void()> then) { whenPresented_ = std::move(then); }
  /// The bytes of pixels put into textures so far.
  std::size_t UploadedBytes() const { return uploaded_; }

 private:
  SDL_Renderer* Renderer();
  void Draw(const Batch& batch, float screenHeight);
  /// After a frame that made or freed a texture.
  void ReturnMemory();

  std::optional<Vec2> offscreenSize_;
  std::unique_ptr<SdlWindow> offscreenWindow_;
  SdlWindow* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  /// Since the last frame, a texture was made or freed.
  bool heapChanged_ = false;
  std::size_t uploaded_ = 0;
  /// Waits until the driver has finished what it was given; none where the renderer does not use OpenGL.
  void (*finish_)() = nullptr;
  std::function<void()> whenPresented_;
  /// A batch's positions with y down, as SDL wants them.
  std::vector<Vec2> positions_;
};

}  // namespace simmer
