/*
 * Scales the orthographic size by designed aspect over screen aspect: a screen of 0.4 against a
 * designed 0.5 gets 1.25 times the size.
 */
#include "ui/fitting/CameraAuto.h"

#include "engine/scene/Camera.h"

namespace simmer::ObrinTools {

SIMMER_COMPONENT(CameraAuto);

void CameraAuto::Awake() {
  auto_width = ScreenSize().x;
  auto_height = ScreenSize().y;
  auto_size = camInitSize * (screne_width / screne_height) / (auto_width / auto_height);
  GetNode().Get<Camera>().SetOrthographicSize(auto_size);
}

}  // namespace simmer::ObrinTools
