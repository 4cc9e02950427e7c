/*
 * Plays the visitor's visit as a chain driven by nowState: Enter walks her in, Ording opens the
 * gift dialog, Back walks her out, and EndVisit returns to None. Each walk is a series of legs in
 * which one arrival callback starts the next, changing the sorting order on the way so that she
 * passes behind or in front of the furniture and people.
 */
#include "people/visitor/AdminControl.h"

#include "people/skeletons/SpineControl.h"
#include "people/visitor/AdminManger.h"
#include "people/visitor/VisitorGift.h"
#include "restaurant/inflow/SpecialEventSystem.h"

namespace simmer {

using enum AdminSpine_Action;

namespace {

constexpr int kFrontOrder = 4;

}  // namespace

SIMMER_COMPONENT(AdminControl);

void AdminControl::InitValues() {
  // A fresh StreetOrder lets the one change at the door happen again on the new visit.
  streetOrder_ = {};
  nowState.Set(AdminState::None);
}

void AdminControl::OnEnable() {
  if (!spineObj.mObj) Hold(SpineControl::Instance().GetAdminObj());
  if (const Node* spawn = WayPointManager::GetPointTransfrom(PointType::Admin_SpawPoint))
    GetNode().SetPosition(spawn->Position());
}

void AdminControl::Start() {
  // Ties the pace of the legs to the agent's walking speed.
  spineObj.SetAniSpeed(characterControl->ai->speed);
  nowState.Subscribe(*this, [this](AdminState state) {
    if (state == AdminState::Enter) WalkIn();
    if (state == AdminState::Ording) OfferGift();
    if (state == AdminState::Back) WalkOut();
  });
  GetTalkBox();
}

void AdminControl::Update() {
  // The door order is applied once a visit, so it does not undo the orders that the walks set
  // later; the street order is applied on every frame spent out there.
  streetOrder_.Apply(GetNode().LocalPosition(), *spineObj.mObj);
  ShowRun({Left_Run, Right_Run, Forward_Run, Back_Run}, VisitorHeadingOf);
  SortByHeight();
}

// If the point is missing, GoToPoint runs `arrived` at once, so the chain goes on with the next
// leg instead of stalling.
void AdminControl::WalkTo(PointType point, Action arrived) {
  characterControl->GoToPoint(WayPointManager::GetPointTransfrom(point), std::move(arrived));
}

void AdminControl::WalkIn() {
  WalkTo(PointType::Admin_StartPoint, [this] {
    spineObj.SetOrderLayer(kHallOrder);
    WalkTo(PointType::Admin_CenterPoint, [this] {
      UpdateAniState(Right_Idle, true);
      spineObj.SetOrderLayer(kFrontOrder);
      WalkTo(PointType::Admin_OrdingPoint, [this] { Wait(); });
    });
  });
}

void AdminControl::Wait() {
  PlayerIsCanClick = true;
  UpdateAniState(Left_Idle, true);
  GetTalkBox().ShowGantanHao();
  // The event lasts from here until EndVisit, so it also covers the dialog and the walk out.
  SpecialEventSystem::Instance().NowSpecialType.Set(SpecialType::GetMoney);
  spineObj.SetOrderLayer(kHallOrder);
}

void AdminControl::OfferGift() {
  // Taken back before the dialog opens, as she no longer waits for a tap.
  PlayerIsCanClick = false;
  // Runs when the dialog closes, paid or declined, and the change to Back starts WalkOut.
  OfferVisitorGift([] { AdminManger::Instance().ChangeState(AdminState::Back); });
  GetTalkBox().HideGanTanHao();
}

void AdminControl::WalkOut() {
  spineObj.SetOrderLayer(kFrontOrder);
  WalkTo(PointType::Admin_CenterPoint, [this] {
    spineObj.SetOrderLayer(kHallOrder);
    UpdateAniState(Left_Idle, true);
    WalkTo(PointType::Admin_StartPoint, [this] {
      spineObj.SetOrderLayer(kDoorOrder);
      WalkTo(PointType::Admin_SpawPoint, [this] { EndVisit(); });
    });
  });
}

// She stays switched on, standing at the spawn point, where the next visit begins.
void AdminControl::EndVisit() {
  AdminManger::Instance().isArrive = true;
  SpecialEventSystem::Instance().NowSpecialType.Set(SpecialType::None);
  nowState.Set(AdminState::None);
}

}  // namespace simmer
