#pragma once

#include "engine/Widgets.h"
#include "engine/fx/Animator.h"

namespace simmer {

/// The wallet's counter in a level, with a hint toward the next withdrawal. A tap opens the wallet.
class BigCoinListen : public Component {
 public:
  Ref<Button> ClickBtn;
  Ref<Text> Rmbvalue, RemainInfo;
  Ref<Node> RemainTrans;
  /// Played when the balance changes.
  Ref<Animator> jingle;
  SIMMER_BIND(Component, ClickBtn, Rmbvalue, RemainInfo, RemainTrans, jingle)

 private:
  void Start() override;
  void RefreshHint();
};

}  // namespace simmer
