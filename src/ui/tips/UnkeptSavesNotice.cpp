#include "ui/tips/UnkeptSavesNotice.h"

#include "engine/AppServices.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Text.h"

namespace simmer {

void ShowUnkeptSavesNotice() {
  const std::string why = Saves().WhyNotKept();
  Node* canvas = Scenes().Find("UIRoot");
  if (why.empty() || !canvas || canvas->Find("UnkeptSaves")) return;
  Node& notice = Instantiate("Prefabs/UnkeptSaves", canvas);
  notice.Find("bg/Text")->Get<Text>().SetText(why);
}

}  // namespace simmer
