/*
 * Turns static calls into calls on the app's Host and Device services, which are looked up afresh
 * each time, so no state is held here. Requests to the host go out by name with a list of
 * arguments, device facts are read from the Device's description, and both ways of making a toast
 * end in the same host call.
 */
#include "bridge/host/AndroidApiExtension.h"

#include "engine/App.h"
#include "engine/host/Device.h"
#include "foundation/IDebug.h"

namespace simmer {

namespace {

Host& TheHost() { return App::Current().Service<Host>(); }
Device& TheDevice() { return App::Current().Service<Device>(); }

// A toast must be made on the host's UI thread, which only Java code can get onto.
void ShowSystemToast(const std::string& text, AndroidToast::eToastType type) {
  // The type travels as its number, eShort as 0 and eLong as 1, so reordering the enum would
  // change what the host receives.
  TheHost().Call("showSystemToast", {text, static_cast<int>(type)});
}

}  // namespace

bool AndroidApiExtension::IsAndroid() { return TheHost().IsAndroid(); }

void AndroidApiExtension::CallAndroidFunc(const std::string& func, const HostArguments& args) {
  TheHost().Call(func, args);
}

std::string AndroidApiExtension::GetPath() {
  return "jar:file://" + TheDevice().Describe().dataPath + "!/assets/";
}
void AndroidApiExtension::Shake() { TheDevice().Vibrate(); }
void AndroidApiExtension::MakeToast(const std::string& info) {
  ShowSystemToast(info, AndroidToast::eToastType::eLong);
}

std::string AndroidApiExtension::DeviceModel() { return TheDevice().Describe().model; }
std::string AndroidApiExtension::DeviceName() { return TheDevice().Describe().name; }
std::string AndroidApiExtension::OperatingSystem() { return TheDevice().Describe().operatingSystem; }
std::string AndroidApiExtension::IMEI() { return TheDevice().Describe().uniqueId; }

std::optional<std::string> AndroidApiExtension::DiviceType() {
  switch (TheDevice().Describe().type) {
    case Device::Type::Unknown: return "Unknown";
    case Device::Type::Handheld: return "A handheld device like mobile phone or a tablet";
    case Device::Type::Console: return "A stationary gaming console";
    case Device::Type::Desktop: return "Desktop or laptop computer";
  }
  // Reached only by a value that none of the cases names.
  return std::nullopt;
}

void AndroidApiExtension::SetCopy(const std::string& str) { TheDevice().SetClipboard(str); }
std::string AndroidApiExtension::GetCopy() { return TheDevice().Clipboard(); }

void AndroidToast::Toast(const std::string& str, eToastType type) {
  IDebug::Log("Toast:" + str);
  ShowSystemToast(str, type);
}

}  // namespace simmer
