/*
 * Pools effect nodes by name. Take finds the Kind for a name, reuses a free node or instantiates
 * the prefab, and notes the node in loans_. Recycle looks the node up there, hides it and puts it
 * back in the free queue of its Kind. The PlayEffect overloads join the two with a timer. Stored
 * node references can go empty when a scene is destroyed, so they are tested before reuse.
 */
#include "ui/effects/GameEffectMgr.h"

#include "config/GameTableExtension.h"
#include "config/rows/Config_EffectRes.h"
#include "engine/core/Error.h"
#include "engine/scene/Stage.h"
#include "ui/UIHooks.h"
#include "ui/extensions/WidgetExtension.h"
#include "ui/fitting/Aspect.h"

namespace simmer {
namespace {

constexpr float kFrameScale = 135;
constexpr float kFrameSquashOnLongScreen = 0.87096775f;

}  // namespace

GameEffectMgr::GameEffectMgr() {
  for (const Config_EffectRes& row : Tables().GetList<Config_EffectRes>()) {
    // If two rows share a name, the later path wins.
    kinds_[row.EffectName].prefab = row.ResPath;
  }
}

Node& GameEffectMgr::GetEffect(std::string_view name, bool isUI) { return Take(name, isUI, false); }

Node& GameEffectMgr::GetCookerEffect(std::string_view name, bool isUI) { return Take(name, isUI, true); }

Node& GameEffectMgr::Take(std::string_view name, bool isUI, bool keepPlacement) {
  const auto found = kinds_.find(name);
  if (found == kinds_.end()) throw EngineError("the effect sheet has no row {}", name);
  Kind& kind = found->second;
  // An effect that a caller moved into a scene is destroyed with that scene.
  std::erase_if(kind.free, [](const Ref<Node>& effect) { return !effect || effect->IsDoomed(); });
  // A destroyed effect cannot come back through Recycle, so its loan is dropped here.
  std::erase_if(loans_, [](const Loan& loan) { return !loan.effect; });

  Node* effect = nullptr;
  if (kind.free.empty()) {
    effect = &Instantiate(kind.prefab, &ParentFor(isUI));
    if (!keepPlacement) SetDefalut(*effect);
  } else {
    effect = kind.free.front();
    kind.free.pop_front();
  }
  // The loan may keep a pointer to the Kind because std::map does not move its elements and none
  // is erased.
  loans_.push_back({effect, &kind});
  effect->SetActive(true);
  return *effect;
}

Node& GameEffectMgr::ParentFor(bool isUI) {
  if (isUI && !mUIParent) {
    if (Node* canvas = Scenes().Find("UIRoot")) mUIParent = canvas->AddChild("GameEffect_UI");
  }
  // Without a UIRoot, a UI effect falls through to the parent kept across scenes.
  if (isUI && mUIParent) return *mUIParent;
  if (!mParent) mParent = Scenes().Kept().AddChild("GameEffect_NoUI");
  return *mParent;
}

void GameEffectMgr::PlayEffect(std::string_view name, float delayTimeRecycle, int layerindex, bool isCooker) {
  const Ref<Node> effect = Take(name, true, isCooker);
  const std::optional<int> ownLayer = std::exchange(effect->layer, layerindex);
  // Captures a reference that can go empty, because the effect may be destroyed before the time is
  // up. The layer is put back before pooling, so the next user does not inherit it.
  After(delayTimeRecycle, [this, effect, ownLayer] {
    if (effect) effect->layer = ownLayer;
    Recycle(effect);
  });
}

void GameEffectMgr::PlayEffect(std::string_view name, Vec2 world, float delayTimeRecycle) {
  const Ref<Node> effect = GetEffect(name, true);
  effect->SetPosition(world);
  After(delayTimeRecycle, [this, effect] { Recycle(effect); });
}

void GameEffectMgr::Recycle(Node* effect) {
  const auto loan = std::ranges::find(loans_, effect, [](const Loan& each) { return each.effect.Get(); });
  // The loan of a destroyed effect also reads as null, so a null argument could match one and must
  // be turned away first. Since the loan is erased below, a second call finds nothing and cannot
  // queue the node twice.
  if (!effect || loan == loans_.end()) return;
  loan->kind->free.emplace_back(effect);
  loans_.erase(loan);
  effect->SetActive(false);
}

void GameEffectMgr::ShowFrameLight(bool isShow) {
  if (isShow) {
    if (!mFrameLight) mFrameLight = GetEffect(EffectName::effect_remai01, true);
    // ByAspect gives 1 on the reference screen and about 0.871 on a long one, so the vertical
    // scale grows from 135 to about 155.
    mFrameLight->At("1").SetScale({kFrameScale, kFrameScale / ByAspect(1, kFrameSquashOnLongScreen)});
    UIHooks::Instance().trackRestaurantEffect(*mFrameLight, true);
  } else if (Node* frame = std::exchange(mFrameLight, nullptr)) {
    // The member is already empty here, so hiding twice does nothing the second time.
    Recycle(frame);
    UIHooks::Instance().trackRestaurantEffect(*frame, false);
  }
}

void GameEffectMgr::IsShw_effect_lanke01(bool isShow) {
  if (!effect_lanke01) effect_lanke01 = Scenes().At("effect_lanke01");
  effect_lanke01->SetActive(isShow);
}

}  // namespace simmer
