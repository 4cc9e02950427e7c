#pragma once

#include "screens/dialogs/LevelEntryWarning.h"

namespace simmer {

/// Warns that the queue is full. Every button closes it.
class GukeMaxPanel : public LevelEntryWarning {
 private:
  void Choose(const Action& action) override;
};

}  // namespace simmer
