#pragma once

#include "ui/UIExtension.h"

namespace simmer {

/// The layer that a panel is created on.
enum class UIType { Normal, Fixed, PopUp, None };

bool ParseValue(std::string_view text, UIType& type);

/// The common base of both kinds of panel.
class GetOjbectBace : public Component {};

/// The base of every screen and dialog. A new panel sees `Awake`, `Show`, `Refresh`, its opener's set-up, and
/// then `Start`; it is kept and reused. Overrides of `Awake`, `Show` and `Hide` call these.
class UIBase : public GetOjbectBace {
 public:
  virtual void Show();
  virtual void Refresh() {}
  virtual void Hide();

  /// Whether it is on screen or fading in.
  bool IsShowing() const;
  /// Shown and catching presses, as a panel is from its show to its hide.
  bool CatchesTaps() const;
  /// Whether any panel does: the level's board takes no taps meanwhile.
  static bool AnyCatchesTaps();

  /// Tells, when asked later, whether it has stayed shown since: not hidden, nor shown again. Empty while it
  /// is not showing. It names the panel as the asker of a video (Placement).
  std::function<bool()> StillOpen();

  UIType type = UIType::PopUp;

  SIMMER_BIND(Component, type)

 protected:
  void Awake() override;
  /// The fade and the body's opening.
  void PopIn();
  /// How opaque the popup that this one took over from was, as one panel of a chain followed another in the
  /// frame of its hide or the next: 0 when it took over from none.
  float TakenOver() const { return takenOver_; }

  Ref<CanvasGroup> canvasGroup;

 private:
  void PlayBodyState(std::string_view state) const;
  void TakeOver(float alpha);

  /// The fade after a show or the turn-off after a hide; each replaces the other.
  Job transition_;
  std::int64_t shownFrame_ = -2;
  float takenOver_ = 0;
  /// Counts its shows and hides, so that each opening can be told from the next.
  int openings_ = 0;
};

}  // namespace simmer
