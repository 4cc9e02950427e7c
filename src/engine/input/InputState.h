#pragma once

#include "engine/input/PointerRouter.h"
#include "engine/time/Event.h"

namespace simmer {

/// Keys are their lower-case character (`Key{'u'}`), or one of these.
enum class Key : int { Backspace = '\b', Enter = '\r', Back = 27 };

/// The primary pointer and the keys. The window or the driver feeds events at any time; they take effect, and
/// reach the controls, at the start of the next frame. Positions are screen pixels from the bottom left.
class InputState {
 public:
  // What happened in this frame.
  bool Pressed() const { return pressed_; }
  bool Released() const { return released_; }
  bool IsDown() const { return down_; }
  Vec2 Position() const { return position_; }
  /// Whether the current or last press landed on a button, a toggle or a text field.
  bool PressedOnButton() const { return router_.PressWasSwallowed(); }
  /// Whether it landed on anything of the interface, a dimmer included.
  bool PressedOnUi() const { return router_.PressWasCaught(); }
  bool KeyPressed(Key key) const;
  bool KeyReleased(Key key) const;
  /// A press or any key.
  bool AnyPressed() const { return pressed_ || !keysPressed_.empty(); }

  Event<const std::string&> OnText;
  /// The input method's unfinished text.
  Event<const std::string&> OnComposition;
  /// Where on screen text is being typed; the window keeps the input method on while this is set.
  std::optional<Rect> textField;

  // Feeding.
  void PointerDown(Vec2 position);
  void PointerMove(Vec2 position);
  void PointerUp(Vec2 position);
  /// Positive notches scroll up.
  void Wheel(float notches);
  void KeyDown(Key key);
  void KeyUp(Key key);
  void TypeText(std::string text);
  void Compose(std::string text);

 private:
  friend class App;

  void Dispatch();
  void Cancel();

  std::vector<Action> queue_;
  PointerRouter router_;
  Vec2 position_;
  bool pressed_ = false;
  bool released_ = false;
  bool down_ = false;
  std::vector<Key> keysPressed_;
  std::vector<Key> keysReleased_;
};

InputState& Input();

}  // namespace simmer
