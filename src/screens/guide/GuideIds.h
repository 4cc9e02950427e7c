/*
 * Names the ids that key GuideMgr's saved completion map, so a changed value would part a guide
 * from its stored progress. A new id must also fall in one of GuideMgr's registered ranges:
 * without an entry, GuideIsComplete reports it as complete.
 */
#pragma once

/// The ids of the restaurant's guides, as they are saved.
namespace simmer::guide {

// The numbers do not give the order of play: in variant 2 this guide follows 305.
constexpr int kFirstEnvelope = 0;
constexpr int kWelcome = 1;
constexpr int kFixtureList = 3;
constexpr int kFixturePurchase = 4;
constexpr int kFirstDish = 6;
constexpr int kAttract = 7;
constexpr int kOpenEnvelope = 8;
constexpr int kCollectEnvelope = 9;
constexpr int kFoodAfterWaiter = 103;
constexpr int kLevelButton = 104;
constexpr int kBubble = 105;
constexpr int kTasks = 108;
constexpr int kSevenDayPlan = 109;
constexpr int kPiggyBank = 110;
constexpr int kStar = 111;
constexpr int kFixtures = 114;
constexpr int kDishes = 115;
constexpr int kStaff = 116;
constexpr int kTakeOrder = 303;
constexpr int kFoodAfterOrder = 304;
constexpr int kQuestStrip = 305;
constexpr int kSecondTable = 306;

}  // namespace simmer::guide
