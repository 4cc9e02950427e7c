#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/data/OrderedMap.h"
#include "foundation/Singlton.h"
#include "screens/guide/GuideIds.h"

namespace simmer {

class Button;
class Node;
class Toggle;
struct GuideStep;

struct GuideInfo {
  int GuideID = 0;
  bool IsComplete = false;
  std::string Dir;
  SIMMER_FIELDS(GuideID, IsComplete, Dir)
};

struct GuideData {
  /// The player has called a customer in, as a guide asked.
  bool CustomIsCanEnter = false;
  /// The player has entered a level, as a guide asked.
  bool IsEnterGameScense = false;
  OrderedMap<int, GuideInfo> mDic_guideinfo;
  SIMMER_FIELDS(CustomIsCanEnter, IsEnterGameScense, mDic_guideinfo)
};

/// Which one-time guides the player has seen, and the restaurant's steps. A step is named after its guide's
/// id, and does nothing once that guide is complete.
class GuideMgr : public Singlton<GuideMgr> {
 public:
  /// By default only the levels' first-play hints are needed.
  explicit GuideMgr(std::vector<int> needed = {21, 22, 23, 24, 25, 26, 27, 28});

  /// Only a needed guide can be pending; every other guide counts as complete.
  bool GuideIsComplete(int id) const;
  void CompleteGuide(int guideID);
  /// The gate of the restaurant's buttons, which says so with a toast when it is shut. It lets the button
  /// that a step points at through.
  bool IsComtetAllGuide() const;
  void SaveData() const;

  /// Shows a step, in place of any that is up.
  static void ShowQuickGuide(GuideStep step);
  /// Starts the tutorial, or picks its beginning up again.
  void GreetOnMainScreen();
  /// Offers this variant's next step while the main screen stands alone. False when none is due.
  bool OfferNextGuide();

  // The main screen.
  void ShowGuide_1(Action onCompleteCallback);  ///< Welcome.
  void TryShowGuide_7();                        ///< The attract button.
  void TryShowGuide_103();                      ///< The food counter, in variant 1.
  void TryShowGuide_104();                      ///< The level button.
  void TryShowGuide_108();                      ///< Shows nothing.
  void TryShowGuide_109();                      ///< Opens the seven-day plan.
  void TryShowGuide_110();                      ///< Opens the piggy bank.
  void ShowGuide_112();                         ///< Opens the dish event, every time.
  void TryShowGuide_304();                      ///< The food counter, in variant 2.
  void TryShowGuide_305();                      ///< The quest strip.

  // The hall.
  void TryShowGudie_105();                                 ///< An envelope bubble.
  void TryShowGuide_111();                                 ///< A review star.
  void TryShowGuide_303(Node& showobj, Button& clickobj);  ///< A customer's order.
  void TryShowGuide_306();                                 ///< The second table.

  // The envelope popups: guides 8 and 9.
  void ShowGuide_13();
  void ShowGuide_14();

  // The management screen's tabs.
  void TryShowGuide_114();
  void TryShowGuide_115();
  void TryShowGuide_116();

  // Guides 3 to 6 of the management screen have no step: they show nothing and never end.
  void ShowGuide_3(Node& /*temp*/, Button& /*clickObj*/, const Action& /*oncomplete*/ = {}) {}
  void ShowGude_4(Node& /*temp*/, Button& /*clickObj*/, const Action& /*oncomplete*/ = {}) {}
  void ShowGude_5(Node& /*temp*/, Button& /*clickObj*/, const Action& /*oncomplete*/ = {}) {}
  void ShowGuide_6(Node& /*temp*/, Toggle& /*clickObj*/, const Action& /*oncomplete*/ = {}) {}

  GuideData GetGuideData;

 private:
  /// A step with no text: only a hand on a popup's button.
  void onlyShowGuideHander(const std::string& title, Ref<Node> temp, Vec2 handOffset, Ref<Button> clickObj,
                           Action oncomplete);
  void ExplainManagement(int id, const char* label, const char* text);
  void OfferFirstEnvelope();

  std::vector<int> mlist_needGuide;
};

}  // namespace simmer
