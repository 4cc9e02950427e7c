/*
 * Runs the parts of a bubble over a character's head. Awake hides them all, and ShowObj sends each
 * request to the dish, the line or the bar, which then show independently. LateUpdate moves the
 * bubble after its character, decides whether the click area is active and shifts a visible line
 * back into view. A spoken line is counted in TalkBoxManger while its time runs, and the red
 * envelope suppresses new lines.
 */
#include "screens/talk/TalkBox.h"

#include "engine/data/Strings.h"
#include "foundation/IDebug.h"
#include "screens/talk/ShowDishes.h"
#include "screens/talk/TalkBoxExtension.h"
#include "screens/talk/TalkBoxManger.h"

namespace simmer {
namespace {

constexpr Vec2 kAboveFeet{0, 1.5f};
constexpr Vec2 kDefaultBarPos{0, -12.3f};
constexpr Vec2 kOverTheDish{0, 44};
/// How far from the middle a line may reach: less in the lower hall, which has buttons down both sides.
constexpr float kReach = 371;
// Applies to lines whose height is below kSideButtonsTop.
constexpr float kReachBetweenButtons = 272;
constexpr float kSideButtonsTop = 1;
/// The tail stays this far from the rounded ends of its line.
constexpr float kTailInset = 36;

}  // namespace

SIMMER_COMPONENT(TalkBox);

void TalkBox::Awake() {
  for (Node* part : {dishObj, talkObj, fillObj, gantanObj, RedTalkObj}) part->SetActive(false);
  talkDefaultPos_ = talkObj->AnchoredPosition();
  TalkBoxExtension::AddEventTrigger(*ClickArea, EventTriggerType::PointerDown, [this] {
    isPressed_ = true;
    // Runs a copy, so the action may replace mClickLogic without destroying itself while it runs.
    if (const Action logic = mClickLogic) logic();
  });
  TalkBoxExtension::AddEventTrigger(*ClickArea, EventTriggerType::PointerUp, [this] { isPressed_ = false; });
}

void TalkBox::LateUpdate() {
  if (targetPos) GetNode().SetPosition(targetPos->Position() + kAboveFeet);
  // An unseen area must not take taps from the hall, but a press that hid the dish still ends as a tap.
  ClickArea->SetActive(isPressed_ || (dishObj->IsActiveSelf() && mClickLogic));
  if (talkObj->IsActiveSelf()) KeepLineInView();
}

void TalkBox::ShowObj(ShowTalkBoxType type, const Payload& o, float time, std::optional<Vec2> pos,
                      Action clickCallback) {
  // The payload must match the type: a string for a dish or a line, a float for a bar. Otherwise
  // std::get throws std::bad_variant_access.
  switch (type) {
    case ShowTalkBoxType::ShowDishes: return ShowDish(std::get<std::string>(o), std::move(clickCallback));
    case ShowTalkBoxType::ShowTalkBox: return ShowLine(std::get<std::string>(o), time, pos);
    case ShowTalkBoxType::ShowFillPro: return ShowBar(std::get<float>(o), pos);
  }
}

void TalkBox::HideDishes() { dishObj->SetActive(false); }

void TalkBox::HideLine() { talkObj->SetActive(false); }

void TalkBox::ShowGantanHao() {
  gantanObj->SetActive(true);
  // While the exclamation mark is up, the click area is not interactable; HideGanTanHao turns it
  // back on.
  ClickArea->SetInteractable(false);
}

void TalkBox::HideGanTanHao() {
  gantanObj->SetActive(false);
  ClickArea->SetInteractable(true);
}

void TalkBox::ShowRedTalk(const std::optional<std::string>& dir, Action clickCallback) {
  isShowingRedTalk = true;
  if (dir) RedDir->SetText(*dir);
  RedTalkObj->SetActive(true);
  // Clears the listener of an earlier call, so one tap runs only the latest callback.
  RedTalkBtn->RemoveAllListeners();
  RedTalkBtn->AddListener([this, clickCallback] {
    // An envelope faded out through its canvas group is still active, so a tap on it is ignored
    // here.
    if (RedTalkObj->Group().alpha <= 0) return;
    IDebug::LogError("点击常驻红包");
    if (clickCallback) clickCallback();
  });
}

void TalkBox::HideRedTalk() {
  isShowingRedTalk = false;
  RedTalkObj->SetActive(false);
  RedTalkBtn->RemoveAllListeners();
}

void TalkBox::ShowDish(std::string_view picture, Action clickCallback) {
  dishObj->SetActive(true);
  dish->SetSprite(DishSprite(picture));
  if (clickCallback) mClickLogic = std::move(clickCallback);
}

void TalkBox::ShowLine(const std::string& line, float seconds, std::optional<Vec2> pos) {
  // Leaves before the count goes up, because no timer would bring it down again.
  if (isShowingRedTalk) return;
  TalkBoxManger::Instance().AddTalkBoxIndex();
  talkObj->SetActive(true);
  talkObj->SetAnchoredPosition(pos.value_or(talkDefaultPos_));
  // Turns doubled braces into single ones: "{{hi}}" shows as "{hi}".
  talkText->SetText(ReplaceAll(ReplaceAll(line, "{{", "{"), "}}", "}"));
  After(seconds, [this] {
    talkObj->SetActive(false);
    TalkBoxManger::Instance().RemoveTalkBoxIndex();
  });
}

void TalkBox::ShowBar(float seconds, std::optional<Vec2> pos) {
  fillObj->SetActive(true);
  fillObj->SetLocalPosition(pos.value_or(kDefaultBarPos));
  fillPro->fillAmount = 0;
  // The previous tween would otherwise keep writing fillAmount and hide the new bar when it ended.
  barTimer_.Stop();
  barTimer_ = tween::Value(*this, 0, 1, seconds, [this](float amount) { fillPro->fillAmount = amount; })
                  .Eased(Ease::Linear)
                  .OnComplete([this] { fillObj->SetActive(false); });
}

void TalkBox::KeepLineInView() {
  talkLift->SetAnchoredPosition(dishObj->IsActiveSelf() ? kOverTheDish : Vec2{});
  // The width and position read below depend on the current text and lift, so the layout has to be
  // settled first.
  Scenes().FlushLayout();
  const float halfWidth = talkBody->Size().x / 2;
  const float reach = talkObj->Position().y < kSideButtonsTop ? kReachBetweenButtons : kReach;
  const float room = std::max(0.f, reach - halfWidth);
  const float slack = std::max(0.f, halfWidth - kTailInset);
  const float x = talkObj->Position().x * kPixelsPerUnit;
  // With a half width of 100 and a reach of 371, room is 271 and slack 64. A line at x 300 shifts
  // by -29; at x 400 it would need -129 but stops at -64, so the tail stays under the body.
  talkBody->SetAnchoredPosition(
      {std::clamp(std::clamp(x, -room, room) - x, -slack, slack), talkBody->AnchoredPosition().y});
}

}  // namespace simmer
