#pragma once

#include <optional>
#include <string>

#include "engine/host/Host.h"

namespace simmer {

/// Calls into the host, and small facts about the device.
struct AndroidApiExtension {
  static bool IsAndroid();
  /// `CallAndroidFunc("EventTo5", {2})`. Off Android it goes to DesktopHost, which answers what a player
  /// would otherwise wait for, before this returns.
  static void CallAndroidFunc(const std::string& func, const HostArguments& args = {});

  /// The packaged assets folder.
  static std::string GetPath();
  static void Shake();
  static void Shake(int time) { CallAndroidFunc("Vibrate", {time}); }
  /// A long system toast.
  static void MakeToast(const std::string& info);

  static std::string DeviceModel();
  static std::string DeviceName();
  static std::string OperatingSystem();
  static std::optional<std::string> DiviceType();
  static std::string IMEI();
  static void SetCopy(const std::string& str);
  static std::string GetCopy();
};

struct AndroidToast {
  enum class eToastType { eShort, eLong };

  static void Toast(const std::string& str, eToastType type);
};

}  // namespace simmer
