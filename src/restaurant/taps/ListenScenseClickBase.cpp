#include "restaurant/taps/ListenScenseClickBase.h"

#include "foundation/IDebug.h"
#include "restaurant/taps/ScenseClick.h"

namespace simmer {

SIMMER_COMPONENT(ListenScenseClickBase);

void ListenScenseClickBase::ClickThis() { IDebug::Log("ClickThis"); }

void ListenScenseClickBase::Start() {
  ScenseClick* taps = ScenseClick::instance();
  if (!taps) return;
  taps->ClickObj.Subscribe(*this, [this, taps](const Ref<Node>& tapped) {
    if (tapped != &GetNode()) return;
    ClickThis();
    taps->ClickObj.Set(nullptr);  // So that the next tap on this object is a change again.
  });
}

}  // namespace simmer
