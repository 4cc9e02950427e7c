/*
 * Holds each fed event as a queued closure until Dispatch, which clears the last frame's presses,
 * releases and keys and then runs the queue in order. Pointer events pass on to the router, which
 * finds the control they concern, while text goes out through the two events.
 */
#include "engine/input/InputState.h"

#include "engine/scene/Compositor.h"

namespace simmer {

InputState& Input() { return App::Current().Get<InputState>(); }

bool InputState::KeyPressed(Key key) const { return std::ranges::count(keysPressed_, key) > 0; }
bool InputState::KeyReleased(Key key) const { return std::ranges::count(keysReleased_, key) > 0; }

// A press is aimed at what was on the screen when it came, which the frame that takes it may have replaced.
void InputState::PointerDown(Vec2 position) {
  queue_.emplace_back([=, this, seenAt = App::Current().Get<Compositor>().OnScreen()] {
    pressed_ = down_ = true;
    router_.Press(position_ = position, seenAt);
  });
}

void InputState::PointerMove(Vec2 position) {
  queue_.emplace_back([=, this] { router_.Move(position_ = position); });
}

void InputState::PointerUp(Vec2 position) {
  queue_.emplace_back([=, this, seenAt = App::Current().Get<Compositor>().OnScreen()] {
    // An up with no down before it, as after Cancel, is no release and does not reach the router.
    if (!std::exchange(down_, false)) return;
    released_ = true;
    router_.Release(position_ = position, seenAt);
  });
}

void InputState::Wheel(float notches) {
  queue_.emplace_back([=, this] { router_.Wheel(position_, notches); });
}

void InputState::KeyDown(Key key) {
  queue_.emplace_back([=, this] { keysPressed_.push_back(key); });
}

void InputState::KeyUp(Key key) {
  queue_.emplace_back([=, this] { keysReleased_.push_back(key); });
}

void InputState::TypeText(std::string text) {
  queue_.emplace_back([this, text = std::move(text)] { OnText(text); });
}

void InputState::Compose(std::string text) {
  queue_.emplace_back([this, text = std::move(text)] { OnComposition(text); });
}

void InputState::Dispatch() {
  pressed_ = released_ = false;
  keysPressed_.clear();
  keysReleased_.clear();
  // The queue is taken out first, so an event fed by a handler waits for the next Dispatch instead
  // of growing the list being walked.
  for (const Action& event : std::exchange(queue_, {})) App::Current().Guard(event);
}

void InputState::Cancel() {
  queue_.clear();
  down_ = false;
  router_.Cancel();
}

}  // namespace simmer
