#pragma once

#include <deque>
#include <map>

#include "engine/scene/Node.h"
#include "foundation/Singlton.h"
#include "ui/effects/EffectName.h"

namespace simmer {

/// Hands out the effects of the effect sheet by name, and takes them back to be used again.
class GameEffectMgr : public Singlton<GameEffectMgr> {
 public:
  GameEffectMgr();

  /// An active effect. A new one stands at its parent's origin; a reused one is where it was left, under the
  /// parent that it was first made for. A name that the sheet lacks is an engine error.
  Node& GetEffect(std::string_view name, bool isUI);
  /// As GetEffect, but a new effect keeps the placement of its prefab.
  Node& GetCookerEffect(std::string_view name, bool isUI);
  /// Shows an effect on a render layer for a while.
  void PlayEffect(std::string_view name, float delayTimeRecycle, int layerindex, bool isCooker);
  void PlayEffect(std::string_view name, Vec2 world, float delayTimeRecycle);
  /// Ignores a node that is not out, and null.
  void Recycle(Node* effect);
  void Recycle(Node& effect) { Recycle(&effect); }

  /// The glow round the screen during a hot sale.
  void ShowFrameLight(bool isShow);
  void IsShw_effect_lanke01(bool isShow);

 private:
  struct Kind {
    std::string prefab;
    std::deque<Ref<Node>> free;
  };
  struct Loan {
    Ref<Node> effect;
    Kind* kind;
  };

  Node& Take(std::string_view name, bool isUI, bool keepPlacement);
  Node& ParentFor(bool isUI);

  std::map<std::string, Kind, std::less<>> kinds_;
  std::vector<Loan> loans_;
  Ref<Node> mUIParent;
  Ref<Node> mParent;
  Ref<Node> effect_lanke01;
  Ref<Node> mFrameLight;
};

}  // namespace simmer
