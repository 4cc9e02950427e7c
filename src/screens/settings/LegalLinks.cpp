#include "screens/settings/LegalLinks.h"

#include "bridge/Bridge.h"
#include "engine/net/WebBrowser.h"
#include "ui/UIExtension.h"

namespace simmer {
namespace {

void BindLink(Button& button, const char* path) {
  button.SetActive(!Build().webHost.empty());
  AddOverrideListen(button, [path] {
    WebBrowser::Instance().Open(Build().webHost + path);
    GameLinks::Instance().skipNextAwaken();
  });
}

}  // namespace

void BindLegalLinks(Button& agreement, Button& privacy, const char* agreementPath) {
  BindLink(agreement, agreementPath);
  BindLink(privacy, "/company-privacyy.html");
}

}  // namespace simmer
