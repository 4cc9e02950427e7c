#pragma once

#include <map>
#include <optional>

#include "bridge/ads/IModelAdControl.h"

namespace simmer {

/// The host calls and the frequency gate behind ModelAdControl.
class ModelAdCallVersion1 : public ModelAdCallBase {
 public:
  void ShowSplash(const std::string& id) override;
  void ShowBanner(const std::string& id) override;
  void HideBanner() override;
  void ShowInitAd(const std::string& id, Callback oncomplete = {}) override;
  void VideoIsReady() override;
  void ShowVideoAd(const Placement& placement, Callback succcall, Callback faildcall = {}) override;
  void ShowMessage(const std::string& id) override;
  void HideMessage() override;

 private:
  /// From playing level `Level` on, every `MaxShow`-th request shows.
  struct InitKeyInfo {
    int Level = 0;
    int MaxShow = 0;
    int ShowIndex = 0;
  };

  void LearnRule(const std::string& id, const std::string& answer);
  bool PassesRule(const std::string& id);
  void ShowIfRuleAllows(const std::string& id, const Callback& oncomplete);

  /// The placements that the host has answered for in this run; one without a rule always shows.
  std::map<std::string, std::optional<InitKeyInfo>> rules_;
};

}  // namespace simmer
