#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/MonoSingleton.h"

namespace simmer {

/// A toast on one fixed box, which ignores further texts while it shows.
class ShowTipManger : public MonoSingleton<ShowTipManger> {
 public:
  void ShowTip(std::string text);

  Ref<Image> tiBox;
  Ref<Text> tipTF;
  bool isShow = false;

  SIMMER_BIND(MonoSingleton, tiBox, tipTF)

 private:
  void Start() override;
  Routine RiseAndReturn();
};

}  // namespace simmer
