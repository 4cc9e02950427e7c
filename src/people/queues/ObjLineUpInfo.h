#pragma once

#include "engine/scene/Component.h"
#include "people/queues/K_BaseLineUp.h"

namespace simmer {

/// The tag that a line puts on its members.
class ObjLineUpInfo : public Component {
 public:
  void ActiveLineUp(LineUpType type, int index, Ref<ILineUp> line) {
    MLineUpType = type;
    Index = index;
    LineUping = std::move(line);
  }

  void CancelLineUp() { ActiveLineUp(LineUpType::None, 0, nullptr); }

  /// The slot that the walker got when it joined.
  int Index = 0;
  LineUpType MLineUpType = LineUpType::None;
  Ref<ILineUp> LineUping;
};

}  // namespace simmer
