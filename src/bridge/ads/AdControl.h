#pragma once

#include <cstdint>
#include <string>

#include "bridge/Callback.h"
#include "bridge/ads/Placement.h"
#include "foundation/Singleton.h"

namespace simmer {

/// The older advertisement layer, used by the restaurant and most reward screens. Every action may be absent.
class AdControl : public Util::Singleton<AdControl> {
 public:
  using Text = const std::string&;

  /// A rewarded video: pay in `complete`, which runs once if it is watched to the end while its asker stays
  /// open. Off Android, or with advertisements off, that is before this returns.
  void ShowRwAd(const Placement& placement, Callback complete = {}, Callback close = {}, Callback fail = {});
  // For UmengDisMgr only.
  void SendEvent(Text id);
  void SendEvent(Text id, Text value);
  // The answer is "ecpm:ltv:videos".
  void GetAdIntDynamicParams(Callback2 succ);
  void GetAdIntDynamicParams2(Callback2 succ);
  /// The host sends the id to "IntAdExtraParamsCallback". Off Android no answer comes.
  void GetAndroidID(Callback2 complete);

  // These send nothing while advertisements are off; the first two then run `succ` at once.
  void ShowIntAd(Text id, Callback succ = {}, Callback fail = {});
  void ShowMessageAd(Text id, int x, int y, Callback succ = {});
  void HideMessageAd();
  void SetMessageAdWithDP(int x, int y);
  void ShowSplash();
  void ShowOpenOrInstallAppDialog();
  void ShowBanner();
  void HideBanner();
  void ShowProtocol();
  void ShowUser();
  void UMStatistics(Text id, Text num = "");
  void GetServerMessage(Text poisitonName, Callback succ, Callback fail);
  /// An interstitial once the player has been online, and has closed the screen, as often as the host says.
  void Parameter(Text str, int OpenNums, Callback succ);
  /// An interstitial every few levels, as the host says.
  void VedioParameter(Text str, int OpenNums, Callback succ);

  void CallShake();
  void GetAdIntExtraParams(Text id, Callback2 succ);
  void GetConfigParams(Callback2 succ);
  void GetConfigUrlParams(Callback2 succ, Callback fail);
  void Quit();
  void MySendEvent(Text levelID, int type, int completeTime);
  void RYGameTime(std::int64_t time);
  void MyOnLogin();
  // The host sells nothing and tells nothing about its advertisements.
  void BugItem(Text, Callback, Callback) {}
  void GetAdInfo() {}

  bool isShowAd = true;

 private:
  /// Judges the two numbers of a placement's parameters; empty when they make no sense.
  using Rule = std::function<std::optional<bool>(int first, int second)>;

  void ShowIntAdByRule(Text id, Rule isDue, Callback succ);
  void SendIfShowing(Text method);
};

struct AdModel {
  bool IsRedEnvelope = false;
  bool IsChannel = false;
  bool IsLoad = false;
  std::string SDKInfo;
};

}  // namespace simmer
