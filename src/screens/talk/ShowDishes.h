#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// The name of a dish picture's sprite.
std::string DishSprite(std::string_view potName);

/// On the image of a pot that stands on a table or on the serving counter.
class ShowDishes : public Component {
 public:
  void UpDatePic(std::string_view potName) const;
};

}  // namespace simmer
