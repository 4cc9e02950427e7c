/*
 * Publishes a typed number through one App-wide observable, which other code can reach without
 * knowing this component.
 */
#include "ui/fitting/ListenInputFieldInfo.h"

#include "foundation/text/TryParseExtension.h"
#include "ui/UIExtension.h"

namespace simmer {

SIMMER_COMPONENT(ListenInputFieldInfo);

namespace {

// A type of its own, because the App looks its objects up by type.
struct FitValue : Observable<int> {};

}  // namespace

Observable<int>& ListenInputFieldInfo::UIFitValue() { return App::Current().Get<FitValue>(); }

void ListenInputFieldInfo::Start() {
  AddOverrideListen(*ContinueBtn,
                    [this] { UIFitValue().Set(TryParseExtension::TryParseInt(MInputField->GetText())); });
}

}  // namespace simmer
