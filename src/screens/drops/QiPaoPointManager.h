#pragma once

#include "screens/drops/DropSpots.h"

namespace simmer {

/// The spots that envelope bubbles fall on, of which only three are in use at once.
class QiPaoPointManager : public DropSpots<QiPaoPointManager> {
 public:
  int QipaoNum() const { return FullCount(); }
  bool IsCanShowQiPao() const;
  Vec2 FallDownPoint(Vec2 transPos, float maxDis) override;
};

}  // namespace simmer
