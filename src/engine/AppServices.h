#pragma once

#include "engine/App.h"
#include "engine/audio/AudioDevice.h"
#include "engine/data/DeviceClock.h"
#include "engine/data/Preferences.h"
#include "engine/data/SaveStore.h"
#include "engine/net/HttpClient.h"

namespace simmer {

/// Hands the outside to an App, which it must outlive. From then on web answers arrive at the start of a
/// frame, saves commit at its end, and sound holds in the background.
void ConnectServices(App& app, Database& database, DeviceClock& clock, HttpClient& http, AudioDevice& audio);

SaveStore& Saves();
Preferences& Prefs();
const DeviceClock& Clock();
/// The device's local time. Rules go by GameClock instead.
DateTime DeviceNow();
HttpClient& Http();
AudioDevice& Audio();

/// A GET whose answer is dropped if `owner` has ended by then.
void HttpGet(Owner& owner, const std::string& url, HttpClient::Callback done);

/// The address of a path on a host from the build settings, which is plain "http://" unless it names a
/// scheme.
std::string UrlOn(std::string_view host, std::string_view path);

}  // namespace simmer
