#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// A button that comes and goes, once either phase has been started.
class DoubleAwardBtn : public Component {
 public:
  /// Hides it after that many seconds, not counting those in which the offer is open or running.
  void SetBtnsClose(int time);
  /// Shows it after that many seconds.
  void SetBtnsShow(int time);

  int showTime = 30;
  int septumTime = 60;
  Ref<Text> text;
  SIMMER_BIND(Component, showTime, septumTime, text)

 private:
  Routine StayShown(int seconds);

  Job phase_;
};

}  // namespace simmer
