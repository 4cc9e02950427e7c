#include "ui/curtain/LoadingPanel.h"

#include "engine/gfx/Assets.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Stage.h"
#include "engine/time/Tween.h"

namespace simmer {

SIMMER_COMPONENT(LoadingPanel);

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kHoldSeconds = 0.35f;
/// How dark a panel's dimmer is.
constexpr float kDimmerAlpha = 0.8f;
/// The most frames the closed cover waits, past its hold, for what it hides to be read.
constexpr int kMostFramesForPictures = 30;

}  // namespace

void LoadingPanel::Awake() {
  UIBase::Awake();
  SetCover(0);
}

void LoadingPanel::OnDisable() {
  UIBase::OnDisable();
  Sprites().Pages().SetCovered(false);
}

void LoadingPanel::SetLoadingInfo(std::string sceneName, std::function<void(int)> onStage) {
  StartRoutine(Run(std::move(sceneName), onStage ? std::move(onStage) : [](int) {}));
}

void LoadingPanel::SetLoadingInfo(std::string sceneName, Action callback) {
  Scenes().Load(std::move(sceneName));
  Callback = std::move(callback);
}

// Any stage action may start the next run, so each step first asks whether this run is still the latest.
Routine LoadingPanel::Run(std::string sceneName, std::function<void(int)> onStage) {
  const int run = ++runCount_;
  opensOnto_ = 0;
  onStage(kClosing);
  // Taking over from a panel's dimmer, the mask is as dark from the start, in this very frame, while the
  // doors close.
  darkest_ = TakenOver() * kDimmerAlpha;
  SetCover(cover_);
  ShowMask();
  co_await Seconds(kFadeSeconds);
  if (run != runCount_) co_return;

  Scenes().Load(sceneName);
  onStage(kLoading);
  co_await Seconds(kHoldSeconds);
  // Where frames are drawn, the new scene's pictures are read under the cover meanwhile; it opens once what
  // is left of them loads within a frame, or after a bound in frames.
  co_await Until([frames = 0]() mutable {
    return Sprites().Pages().UnreadFitsAFrame() || ++frames > kMostFramesForPictures;
  });
  if (run != runCount_) co_return;

  darkest_ = opensOnto_;
  HideMask();
  co_await Seconds(kFadeSeconds);
  if (run == runCount_) onStage(kOpened);
  if (run == runCount_) Hide();
}

void LoadingPanel::FadeMask(float cover) {
  fade_.Stop();
  fade_ = tween::Value(*this, cover_, cover, kFadeSeconds, [this](float now) { SetCover(now); });
}

void LoadingPanel::SetCover(float cover) {
  cover_ = cover;
  Mask_Image->color = Color::Hex(0x000000, std::max(cover, darkest_));
  // A mirrored door slides the other way.
  for (const Ref<Node>& door : doors)
    door->SetAnchoredPosition({(cover - 1) * door->Size().x * door->Scale().x, 0});
  seal->SetScale(cover);
  seal->Group().alpha = cover;
  // Under the closed cover, the new scene's pictures load over several frames.
  Sprites().Pages().SetCovered(cover >= 1);
}

}  // namespace simmer
