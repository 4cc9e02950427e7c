/*
 * Builds a queue of manager set-ups once and runs it either whole, with RunAll, or one at a time
 * from the front, with Run or with StartInit, which also reports progress.
 */
#include "restaurant/startup/MGameInitMgr.h"

#include <deque>

#include "restaurant/GameDate.h"
#include "restaurant/boosts/HotSellControl.h"
#include "restaurant/dishes/FoodData.h"
#include "restaurant/offline/OutlineMgr.h"
#include "rewards/plan/SevenWithdrawDataMgr.h"

namespace simmer {
namespace {

struct StartUpList : Singlton<StartUpList> {
  bool built = false;
  std::deque<Action> mlist;
  int mInitIndex = 0;
  int mAllInits = 0;
};

}  // namespace

void MGameInitMgr::Init() {
  StartUpList& list = StartUpList::Instance();
  if (std::exchange(list.built, true)) return;
  AddInfo([] { GameDate::Instance().Init(); });
  AddInfo([] { OutlineMgr::Instance().Init(); });
  AddInfo([] { SevenWithdrawDataMgr::Instance().Init(); });
  AddInfo([] { HotSellControl::Instance().Init(); });
  AddInfo(FoodData::Init);
  // Actions added after this are not in the total.
  list.mAllInits = static_cast<int>(list.mlist.size());
}

bool MGameInitMgr::IsInited() { return StartUpList::Instance().built; }

void MGameInitMgr::AddInfo(Action action) { StartUpList::Instance().mlist.push_back(std::move(action)); }

void MGameInitMgr::RunAll() {
  // Runs over a copy, so an action may call AddInfo without upsetting the loop; what it adds is
  // not run here.
  for (const Action& action : std::deque(StartUpList::Instance().mlist)) action();
}

void MGameInitMgr::Run() {
  std::deque<Action>& actions = StartUpList::Instance().mlist;
  if (actions.empty()) throw EngineError("the start-up list is empty");
  const Action next = std::move(actions.front());
  // Taken off before it runs, so an action that throws is not run again.
  actions.pop_front();
  next();
}

void MGameInitMgr::StartInit(const std::function<void(int, int)>& initSchduleInfo) {
  Run();
  StartUpList& list = StartUpList::Instance();
  initSchduleInfo(++list.mInitIndex, list.mAllInits);
}

}  // namespace simmer
