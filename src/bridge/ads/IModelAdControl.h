#pragma once

#include <string>

#include "bridge/Callback.h"
#include "bridge/ads/Placement.h"

namespace simmer {

/// Advertisements by placement name. Every action may be absent.
class IModelAdControl {
 public:
  virtual ~IModelAdControl() = default;

  /// The first request of an installation shows nothing.
  virtual void ShowSplash(const std::string& id) = 0;
  virtual void ShowBanner(const std::string& id) = 0;
  virtual void HideBanner() = 0;
  /// An interstitial, if the placement's frequency rule lets it through; only then, once it has closed, does
  /// `oncomplete` run.
  virtual void ShowInitAd(const std::string& id, Callback oncomplete = {}) = 0;
  virtual void VideoIsReady() = 0;
  /// A rewarded video. At most one of the actions runs, once; a newer request replaces this one. `succcall`
  /// runs only while the placement's asker stays open.
  virtual void ShowVideoAd(const Placement& placement, Callback succcall, Callback faildcall = {}) = 0;
  /// A feed advertisement.
  virtual void ShowMessage(const std::string& id) = 0;
  virtual void HideMessage() = 0;
};

class ModelAdCallBase : public IModelAdControl {
 public:
  /// The switch for interstitials.
  bool IsCanCall = true;
};

}  // namespace simmer
