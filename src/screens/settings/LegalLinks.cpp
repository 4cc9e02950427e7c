/*
 * Makes two buttons open their legal pages on the build's web host, and hides them when no host is
 * set.
 */
#include "screens/settings/LegalLinks.h"

#include "bridge/Bridge.h"
#include "engine/AppServices.h"
#include "engine/net/WebBrowser.h"
#include "ui/UIExtension.h"

namespace simmer {
namespace {

void BindLink(Button& button, const char* path, bool skipsAwaken) {
  button.SetActive(!Build().webHost.empty());
  // Copies the path as a pointer, so the text must outlive the button's listener, as a string
  // literal does.
  AddOverrideListen(button, [=] {
    WebBrowser::Instance().Open(UrlOn(Build().webHost, path));
    if (skipsAwaken) GameLinks::Instance().skipNextAwaken();
  });
}

}  // namespace

void BindLegalLinks(Button& agreement, Button& privacy, const LegalLinks& links) {
  BindLink(agreement, links.agreementPath, links.skipsAwaken);
  BindLink(privacy, "/company-privacyy.html", links.skipsAwaken);
}

}  // namespace simmer
