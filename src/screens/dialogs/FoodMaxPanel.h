#pragma once

#include "screens/dialogs/LevelEntryWarning.h"

namespace simmer {

/// Warns that a level's food would not fit into the store. The opener's actions close it.
class FoodMaxPanel : public LevelEntryWarning {
 public:
  void SetInfo(std::string dir) { Dir->SetText(std::move(dir)); }

  Ref<Text> Dir;
  SIMMER_BIND(LevelEntryWarning, Dir)
};

}  // namespace simmer
