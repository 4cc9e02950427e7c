#pragma once

#include "screens/dialogs/NoticePanel.h"

namespace simmer {

/// A plain notice that the food has run out.
class FoodNotEnoughPopPanel : public NoticePanel {};

}  // namespace simmer
