/*
 * Registers the services with the App and ties them to its frame, pause and quit events; the free
 * functions then fetch them from the current App.
 */
#include "engine/AppServices.h"

namespace simmer {

void ConnectServices(App& app, Database& database, DeviceClock& clock, HttpClient& http, AudioDevice& audio) {
  app.Provide(std::make_shared<SaveStore>(database));
  // The save store has to be provided first, because Saves() looks it up here.
  app.Provide(std::make_shared<Preferences>(Saves()));
  app.Lend(clock);
  app.Lend(http);
  app.Lend(audio);
  app.AtFrameStart.Subscribe(app, [&http] { http.Poll(); });
  app.AtFrameEnd.Subscribe(app, [] { Saves().Commit(); });
  app.OnPause.Subscribe(app, [&audio](bool paused) { audio.SetPaused(paused); });
  app.OnQuit.Subscribe(app, [&http] { http.CancelAll(); });
}

SaveStore& Saves() { return App::Current().Service<SaveStore>(); }
Preferences& Prefs() { return App::Current().Service<Preferences>(); }
const DeviceClock& Clock() { return App::Current().Service<DeviceClock>(); }
DateTime DeviceNow() { return Clock().Now(); }
HttpClient& Http() { return App::Current().Service<HttpClient>(); }
AudioDevice& Audio() { return App::Current().Service<AudioDevice>(); }

void HttpGet(Owner& owner, const std::string& url, HttpClient::Callback done) {
  // The answer can come frames later, so the lambda tests a Ref instead of keeping a plain
  // reference that could dangle.
  Http().Get(url, [owner = Ref(owner), done = std::move(done)](const HttpResponse& response) {
    if (owner) App::Current().Guard([&] { done(response); });
  });
}

std::string UrlOn(std::string_view host, std::string_view path) {
  // Host "h/" and path "/t" join as "h/t", with a single slash.
  if (host.ends_with('/')) host.remove_suffix(1);
  return fmt::format("{}{}{}", host.find("://") == host.npos ? "http://" : "", host, path);
}

}  // namespace simmer
