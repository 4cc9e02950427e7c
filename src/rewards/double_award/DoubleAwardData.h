#pragma once

#include "engine/core/Fields.h"

namespace simmer {

class Text;

/// The saved uses and countdown of the timed double award. The record is loaded when it is first needed.
struct DoubleAwardData {
  struct Data {
    int dayNums = 3;
    int downTimesecond = 0;
    bool isDoubleTime = false;
    SIMMER_FIELDS(dayNums, downTimesecond, isDoubleTime)
  };

  static constexpr const char* Localkey = "DoubleAward_Localkey";

  static void Init() { LoadData(); }
  static void LoadData();
  static const Data& mdata();

  /// Spends one use, whatever the number.
  static void UseDayDoubleNums(int num);
  static void InitDownTime(int num);
  static void AddDownTime();
  static void SetDoubleTimeState(bool boo);
  /// Counts the seconds down in the text, and ends the double time at zero.
  static void StartDownTime(Text& text);
};

}  // namespace simmer
