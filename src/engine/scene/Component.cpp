/*
 * Turns the switches of a component and its node into lifecycle calls, and links the registered
 * component types into one list. `SyncLifecycle` compares what should run with what does, so
 * repeated calls change nothing.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Stage.h"

namespace simmer {
namespace {

// Filled before main and never changed afterwards.
constinit const ComponentType* firstType = nullptr;

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  SyncLifecycle();
}

void Component::SyncLifecycle() {
  App& app = App::Current();
  // Marked awake before the call, so a switch thrown inside `Awake` cannot wake it twice. A
  // disabled component wakes too.
  if (node_->IsActive() && !std::exchange(awake_, true)) app.Guard([&] { Awake(); });
  if (IsLive() == running_) return;
  running_ = IsLive();
  if (running_) Scenes().Enlist(*this);
  app.Guard([&] { running_ ? OnEnable() : OnDisable(); });
}

// Each new type becomes the head and points to the one before it.
ComponentType::ComponentType(const std::type_info& type, Factory create, Use use, std::string_view tag)
    : type(type), create(create), use(use), tag(tag), next(std::exchange(firstType, this)) {}

const ComponentType* ComponentType::First() { return firstType; }

}  // namespace simmer
