#pragma once

#include "rewards/capsule/CapsulePrize.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// Shows what a capsule held. The only way out is the video that collects it.
class AcquireTwistedUI : public UIBase {
 public:
  void OnShow(std::string info, CapsulePrize id, Action onGet);
  void OnGet();

  Action get;

  Ref<Button> btnGet;
  Ref<Image> imgIcon;
  Ref<Text> txtInfo;
  Ref<Node> effet, effectStar;
  const Sprite* spriteRed = nullptr;
  const Sprite* spriteIPhone = nullptr;
  const Sprite* spriteIPad = nullptr;
  SIMMER_BIND(UIBase, btnGet, imgIcon, txtInfo, effet, effectStar, spriteRed, spriteIPhone, spriteIPad)

 private:
  void Start() override;
  void Collect();
};

}  // namespace simmer
