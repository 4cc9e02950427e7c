/*
 * Drives the staff and customer skeletons through their action enums in a barely launched game and
 * checks that each action ends in a named animation. Customers wear many skins, so one customer is
 * redrawn until its looks are collected, and each new look goes through the same loop. The second
 * test writes actions straight into the field and checks what is shown once time has passed.
 */
#include "engine/rig/RigLibrary.h"
#include "people/skeletons/SpineControl.h"
#include "support/GameTest.h"

namespace simmer {
namespace {

class SkeletonsTest : public GameTest {
 protected:
  void SetUp() override { LaunchBare(); }

  /// Every action from 1 to `last` must find its view and its animation.
  template <class Spine>
  void ExpectAllActions(Spine& spine, Spine::SpineAction last) {
    game.Frame();
    // Casts plain integers to the enum, so `last` must be its highest value and the values must
    // have no gaps. The value 0 is left out.
    for (int action = 1; action <= static_cast<int>(last); ++action) {
      spine.SwitchState(static_cast<Spine::SpineAction>(action));
      EXPECT_NE(spine.MSkeletonAnimation->Animation(), "") << spine.GetNode().name << " action " << action;
    }
  }

  static SpineControl& Holders() { return SpineControl::Instance(); }
};

TEST_F(SkeletonsTest, EverySkinHasEveryActionOfItsRole) {
  ExpectAllActions(*Holders().GetWaiterObj().spine, WaiterSpine_Action::Back_Run_Table);
  ExpectAllActions(*Holders().GetCookerObj(1).spine, CookerSpine_Action::Tang_Work);
  ExpectAllActions(*Holders().GetWelcomeObj().spine, WelComeSpine_Action::Right_Run);
  ExpectAllActions(*Holders().GetAdminObj().spine, AdminSpine_Action::Back_Run);

  GameSpineBase& customer = *Holders().GetNoUsing().spine;
  std::set<const SkeletonData*> looks;
  // Looks vary between calls with equal arguments. Were they equally likely, 400 draws would miss
  // a given one of the 31 with a chance of (30/31)^400, about two in a million.
  for (int visit = 0; visit < 400; ++visit) {
    customer.InitSpine(true, 0, CustomerType::Man);
    if (looks.insert(customer.MSkeletonAnimation->Data()).second)
      ExpectAllActions(customer, Spine_Action::Seat_greet);
  }
  EXPECT_EQ(looks.size(), 31u);
  customer.UpdateSpineAssetRes(5, CustomerType::Woman);
  EXPECT_EQ(customer.MSkeletonAnimation->Data(), Rigs().Find("SpineRes/gukeWoman/Nv_05/Nv_05A_SkeletonData"));
}

TEST_F(SkeletonsTest, AWaiterHoldsABowAndAnUsherStraightensUp) {
  WaiterSpineBase& waiter = *Holders().GetWaiterObj().spine;
  WelComeSpineBase& usher = *Holders().GetWelcomeObj().spine;
  game.Frame();
  waiter.mSpineAction = WaiterSpine_Action::Right_Bown;
  usher.mSpineAction = WelComeSpine_Action::Left_Bow;
  game.Wait(2);
  // Assigned again after the bow has run out: a progress of 1 shows that it is held at its end and
  // not started over.
  waiter.mSpineAction = WaiterSpine_Action::Right_Bown;
  game.Frame();
  EXPECT_EQ(waiter.MSkeletonAnimation->Progress(), 1);
  EXPECT_TRUE(waiter.MSkeletonAnimation->turned);
  EXPECT_EQ(usher.MSkeletonAnimation->Animation(), "Idle");
  EXPECT_TRUE(usher.MSkeletonAnimation->turned);
}

}  // namespace
}  // namespace simmer
