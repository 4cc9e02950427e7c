/*
 * Keeps one shared set of figures: a getter for the restaurant's values and the notes for the
 * current day.
 */
#include "restaurant/figures/DataGetMgr.h"

#include "bridge/clock/GameClock.h"
#include "engine/AppServices.h"
#include "foundation/time/TimeExtension.h"
#include "restaurant/figures/MainPanelInfoGet.h"

namespace simmer {
namespace {

struct Figures : Singlton<Figures> {
  bool inited = false;
  MainPanelInfoGet getter;
  GameDayData today;
};

}  // namespace

void DataGetMgr::Init() {
  // The flag is set before the notes are loaded, so a further call does nothing, even one made
  // during loading.
  if (!std::exchange(Figures::Instance().inited, true)) InitGameDayData();
}

bool DataGetMgr::IsInited() { return Figures::Instance().inited; }

void DataGetMgr::InitGameDayData() {
  const DateTime now = GameClock::NowTime();
  const auto stored = Saves().LoadOr<GameDayData>("GameDayData");
  // Notes from another day give way to new ones dated now, with a count of 0.
  GetGameDayData() = TimeExtension::IsSameDay(stored.ResetTime, now) ? stored : GameDayData{now};
}

const IBaseMainPanelnfoGet& DataGetMgr::MainPanelInfoGet() { return Figures::Instance().getter; }

GameDayData& DataGetMgr::GetGameDayData() { return Figures::Instance().today; }

}  // namespace simmer
