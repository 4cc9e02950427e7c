#pragma once

#include <deque>
#include <string>

#include "engine/time/Owner.h"

namespace simmer {

/// Leads the level mode's envelopes, one at a time, from the closed envelope through its amount to the
/// wallet.
class EnvelopeChain : public Owner {
 public:
  struct Offer {
    std::string video;
    std::string declineInterstitial;
    std::string collectInterstitial;
    Action onEnd;
    bool isPassLevel = false;
  };

  EnvelopeChain();
  void Add(Offer offer);

 private:
  struct Envelope : Offer {
    bool isEarned = false;
    bool hasEnded = false;
    /// The player closed it unopened: its video, should it still answer, opens nothing.
    bool isClosed = false;
    float amount = 0;
  };
  using Handle = std::shared_ptr<Envelope>;

  void Enqueue(Handle envelope);
  Routine ShowAll();
  void ShowClosed(const Handle& envelope);
  void Earn(const Handle& envelope);
  void ShowAmount(const Handle& envelope);
  void Decline(Envelope& envelope);
  void Collect(Envelope& envelope);
  void PayOwed();
  /// The balance with what is still flying to it, which the next envelope already counts on.
  float Credited() const;

  /// The first is on screen.
  std::deque<Handle> queue_;
  /// Collected, and on its way to the wallet.
  float owed_ = 0;
};

}  // namespace simmer
