/*
 * Stages one gallery picture after another and measures, in screen pixels, the tappable controls
 * of the pictured panel. Compositor entries supply the nodes, their cameras and whether they can
 * be seen and used at that moment. Controls that are too small go into one set shared by the whole
 * run, and failures are raised from it after the last picture. A single run therefore lists them
 * together instead of stopping at the first.
 */
#include "drive/Gallery.h"
#include "drive/Screen.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/Compositor.h"
#include "support/GameTest.h"
#include "ui/panels/UIBase.h"

namespace simmer {
namespace {

/// The smallest control a fingertip hits reliably, in pixels of the reference screen.
constexpr float kFingertip = 88;

/// The restaurant's own screens, in the states that show the most controls.
const char* const kScreens[] = {"MainPanel",
                                "ActivityPanel",
                                "MainTaskPanel",
                                "MainTaskPanel_reached",
                                "TaskPanel",
                                "ManagePanel",
                                "ManagePanel_dishes",
                                "ManagePanel_staff",
                                "FixDetailsPanel",
                                "FixDetailsPanel_video",
                                "FixDetailsPanel_inUse",
                                "FoodDetailsPanel",
                                "FoodDetailsPanel_researching",
                                "FoodUpPanel",
                                "StaffDetailsPanel",
                                "HotSellAwardPanel",
                                "TipsPanel",
                                "DoubleEarnPanel",
                                "QuickAttractCustomers",
                                "CustomerPanel",
                                "GetFoodPanel",
                                "FoodNoEnoughPanel",
                                "FoodNotEnoughPopPanel",
                                "FoodMaxPanel",
                                "GukeMaxPanel",
                                "EarnTableGetPanel",
                                "GetCashierAwardPopPanel",
                                "CashPanel",
                                "SpecialEventPopPanel",
                                "TaocanYDPanel",
                                "WanyanYDPanel",
                                "SurprisedPanel",
                                "PopLvUpPanel",
                                "ExitPanel",
                                "BackPanel",
                                "SetPanel"};

class TouchTargetsTest : public GameTest {};

TEST_F(TouchTargetsTest, EveryControlOfTheRestaurantScreensTakesAFingertip) {
  game.options.settings.variant = 1;  // It opens in the restaurant, with the most on offer.
  // A set, because states of one panel share controls: the same button at the same size in
  // ManagePanel and ManagePanel_staff gives equal text and is reported once.
  std::set<std::string> small;
  for (const std::string screen : kScreens) {
    game.Quit();
    StageGalleryPicture(game, screen);
    // Drops the state suffix: "MainTaskPanel_reached" becomes "MainTaskPanel". Without an
    // underscore, find returns npos and substr keeps the whole name.
    const std::string panel = screen.substr(0, screen.find('_'));
    for (const Compositor::Entry& entry : App::Current().Get<Compositor>().Compose()) {
      const auto* target = entry.node->TryGet<PointerTarget>();
      const auto* owner = entry.node->InAncestors<UIBase>();
      if (!target || !target->IsTappable() || !entry.interactable || entry.alpha == 0) continue;
      // A picture can show other panels too; their controls are left to their own pictures.
      if (!owner || owner->GetNode().name != panel) continue;
      // The size has to go through the entry's own camera, since the node's rectangle is in world
      // units and kFingertip is in pixels.
      const Rect area = entry.camera->WorldToScreen().Bounds(entry.node->WorldRect());
      // The shorter side decides, so 200x80 fails. Half a pixel is allowed for rounding: 87.6
      // passes and 87.4 does not.
      if (std::min(area.Size().x, area.Size().y) < kFingertip - 0.5f) {
        small.insert(fmt::format("{} {}/{}: {:.0f}x{:.0f}", panel, entry.node->Parent()->name,
                                 entry.node->name, area.Size().x, area.Size().y));
      }
    }
  }
  for (const std::string& control : small) ADD_FAILURE() << "too small to tap: " << control;
}

}  // namespace
}  // namespace simmer
