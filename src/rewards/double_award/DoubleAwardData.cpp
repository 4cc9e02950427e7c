/*
 * Keeps one record of the uses, the seconds left and the running flag in a singleton, and saves it
 * after changes made through the setters. The countdown is the exception: its ticks change the
 * record in memory, and the next save carries them to storage.
 */
#include "rewards/double_award/DoubleAwardData.h"

#include "engine/AppServices.h"
#include "engine/ui/Text.h"
#include "foundation/time/TimeExtension.h"
#include "rewards/double_award/DoubleAwardDataControl.h"

namespace simmer {
namespace {

constexpr int kExtraSeconds = 10;

struct DoubleAwardState : Singlton<DoubleAwardState> {
  DoubleAwardData::Data record = Saves().LoadOr<DoubleAwardData::Data>(DoubleAwardData::Localkey);
  Job countdown;
};

DoubleAwardData::Data& Stored() { return DoubleAwardState::Instance().record; }
void Save() { Saves().Save(DoubleAwardData::Localkey, Stored()); }

void CountSecond(Text& text) {
  int& seconds = Stored().downTimesecond;
  // A negative count is a finished one. From 2, the first tick shows 1 and the second reaches 0
  // and ends the double time through the control, so that its observable changes with the record.
  if (seconds < 0) return;
  if (--seconds > 0) return text.SetText(TimeExtension::Second_TransFrom_Math(seconds));
  DoubleAwardDataControl::Instance().SetDoubleTimeState(false);
  text.SetText("");
}

}  // namespace

void DoubleAwardData::LoadData() {
  Stored() = Saves().LoadOr<Data>(Localkey);
  Save();
}

const DoubleAwardData::Data& DoubleAwardData::mdata() { return Stored(); }

void DoubleAwardData::UseDayDoubleNums(int) {
  if (Stored().dayNums > 0) --Stored().dayNums;
  Save();
}

void DoubleAwardData::InitDownTime(int num) {
  Stored().downTimesecond = num;
  Save();
}

void DoubleAwardData::AddDownTime() { InitDownTime(Stored().downTimesecond + kExtraSeconds); }

void DoubleAwardData::SetDoubleTimeState(bool boo) {
  Stored().isDoubleTime = boo;
  Save();
}

void DoubleAwardData::StartDownTime(Text& text) {
  Job& countdown = DoubleAwardState::Instance().countdown;
  // Ends the earlier job, since two running at once would take two off the count in a second.
  countdown.Stop();
  Save();
  countdown = text.Every(1, [&text] { CountSecond(text); });
}

}  // namespace simmer
