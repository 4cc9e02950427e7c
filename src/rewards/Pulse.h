#pragma once

#include "engine/time/Observable.h"

namespace simmer {

/// Sets the signal false and then true, so that its subscribers hear of it whatever it was.
inline void Pulse(Observable<bool>& signal) {
  signal.Set(false);
  signal.Set(true);
}

}  // namespace simmer
