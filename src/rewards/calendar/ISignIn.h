#pragma once

#include <vector>

#include "engine/data/DateTime.h"
#include "engine/data/OrderedMap.h"

namespace simmer::Tool::Utils::Sign {

enum class SignInType { Order, Skip, Month };

struct SignInfo {
  int SigninIndex = 0;  ///< Today's day of the cycle, from 1.
  bool IsHadSingin = false;
  bool IsCompleteOnceLoop = false;
};

/// A calendar that knows which day of its cycle today is.
class ISignIn {
 public:
  virtual ~ISignIn() = default;

  virtual bool IsEndSignIn(SignInType type) const = 0;
  /// Makes today the first day, unless there is one.
  virtual void StartSignIn() = 0;
  virtual void ReStartSignIn() = 0;
  /// Each sign-in moves the cycle on by one day, whenever it happens.
  virtual SignInfo GetSignInfo_order() const = 0;
  /// The cycle follows the dates from the first day, so missed days are skipped.
  virtual SignInfo GetSignInfo_Skip(std::vector<int>& noSignIndex) const = 0;
  /// Whether each day of this month has been signed.
  virtual OrderedMap<int, bool> GetSignInfo_Month(int& today) const = 0;
  /// Signs a day before today.
  virtual void Retroactive(DateTime date) = 0;

  /// The calendar ends after one full cycle.
  bool IsLoop = false;
  /// Days in a cycle.
  int OrderDistance = 1;
};

}  // namespace simmer::Tool::Utils::Sign
