#include "ui/curtain/LoadingPanel.h"

#include "engine/gfx/Assets.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Unveiling.h"
#include "engine/time/Tween.h"

namespace simmer {

SIMMER_COMPONENT(LoadingPanel);

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kHoldSeconds = 0.35f;
constexpr float kHeldCover = 0.1f;

}  // namespace

void LoadingPanel::Awake() {
  UIBase::Awake();
  SetCover(0);
}

void LoadingPanel::Show() {
  UIBase::Show();
  if (!IsHeldBack()) return;
  // Posed partly closed while it is held back, so that the pictures read for it are those it soon shows: its
  // doors in sight, and its seal small enough to want their small copies.
  heldCover_ = Mask_Image->color.a;
  Pose(kHeldCover);
}

void LoadingPanel::PopIn() {
  if (heldCover_) Pose(*std::exchange(heldCover_, std::nullopt));
  UIBase::PopIn();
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
  onStage(kClosing);
  co_await Until([this] { return !IsHeldBack(); });
  if (run != runCount_) co_return;
  ShowMask();
  co_await Seconds(kFadeSeconds);
  if (run != runCount_) co_return;

  Scenes().Load(sceneName);
  onStage(kLoading);
  co_await Seconds(kHoldSeconds);
  // Where frames are drawn, the new scene's pictures are read under the cover first.
  co_await Until(App::Current().Get<Unveiling>().CoverMayLift(Sprites().Pages()));
  if (run != runCount_) co_return;

  HideMask();
  co_await Seconds(kFadeSeconds);
  if (run == runCount_) onStage(kOpened);
  if (run == runCount_) Hide();
}

void LoadingPanel::FadeMask(float cover) {
  fade_.Stop();
  fade_ = tween::Value(*this, Mask_Image->color.a, cover, kFadeSeconds, [this](float now) { SetCover(now); });
}

void LoadingPanel::SetCover(float cover) {
  Pose(cover);
  // Under the closed cover, the new scene's pictures load over several frames.
  Sprites().Pages().SetCovered(cover >= 1);
}

void LoadingPanel::Pose(float cover) {
  Mask_Image->color = Color::Hex(0x000000, cover);
  // A mirrored door slides the other way.
  for (const Ref<Node>& door : doors)
    door->SetAnchoredPosition({(cover - 1) * door->Size().x * door->Scale().x, 0});
  seal->SetScale(cover);
  seal->Group().alpha = cover;
}

}  // namespace simmer
