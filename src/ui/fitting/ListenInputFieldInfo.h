#pragma once

#include "engine/time/Observable.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace simmer {

/// A field for trying out a fitting value: the button publishes the number typed.
class ListenInputFieldInfo : public Component {
 public:
  static Observable<int>& UIFitValue();

  Ref<InputField> MInputField;
  Ref<Button> ContinueBtn;

  SIMMER_BIND(Component, MInputField, ContinueBtn)

 private:
  void Start() override;
};

}  // namespace simmer
