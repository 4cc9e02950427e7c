/*
 * Keeps the cameras of each App and maps world positions to the screen. Cameras join in Awake, and
 * All returns the live ones in rising priority, from which Main picks the first with the main tag.
 */
#include "engine/scene/Camera.h"

namespace simmer {
namespace {

struct Cameras {
  std::vector<Ref<Camera>> all;
};

}  // namespace

SIMMER_ELEMENT(Camera, "camera");

void Camera::Bind(Binder& binder) {
  binder("priority", priority);
  binder("layers", layers);
  binder("orthographicSize", orthographicSize_);
}

void Camera::Awake() {
  auto& all = App::Current().Get<Cameras>().all;
  std::erase(all, nullptr);
  all.push_back(this);
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> live;
  for (Camera* camera : App::Current().Get<Cameras>().all) {
    if (camera && camera->IsLive()) live.push_back(camera);
  }
  // A stable sort keeps cameras of equal priority in the order they woke.
  std::ranges::stable_sort(live, {}, &Camera::priority);
  return live;
}

Camera* Camera::Main() {
  for (Camera* camera : All()) {
    if (camera->GetNode().tag == "MainCamera") return camera;
  }
  return nullptr;
}

float Camera::OrthographicSize() const {
  const Vec2 screen = ScreenSize();
  // The size is half the visible height in world units. Without a set value it follows the
  // screen's shape so that the visible width stays constant: a screen half as high as it is wide
  // gets half of the reference half-width.
  return orthographicSize_.value_or(kReferenceScreen.x / kPixelsPerUnit / 2 * screen.y / screen.x);
}

bool Camera::Sees(int layer) const { return std::ranges::find(layers, layer) != layers.end(); }

Affine Camera::WorldToScreen() const {
  const Vec2 centre = ScreenSize() / 2;
  // Zoom is the number of pixels for one world unit. Subtracting the scaled position below puts
  // the camera's own position at the screen's centre.
  const float zoom = centre.y / OrthographicSize();
  return Affine::Of(centre - GetNode().Position() * zoom, 0, {zoom, zoom});
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
  const Vec2 point = WorldToScreen(world);
  return {point.x / ScreenSize().x, point.y / ScreenSize().y};
}

}  // namespace simmer
