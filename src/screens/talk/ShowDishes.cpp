/*
 * Builds a sprite path under ManagePanel/hotPot/ from a pot name and sets it on the node's own
 * image.
 */
#include "screens/talk/ShowDishes.h"

#include "engine/ui/Image.h"

namespace simmer {

SIMMER_COMPONENT(ShowDishes);

std::string DishSprite(std::string_view potName) { return fmt::format("ManagePanel/hotPot/{}", potName); }

void ShowDishes::UpDatePic(std::string_view potName) const {
  GetNode().Get<Image>().SetSprite(DishSprite(potName));
}

}  // namespace simmer
