/*
 * Owns the scene's tree and the kept tree, and drives their components through each frame.
 * Components wait in starting_ until StartComponents moves the running ones to ticking_, which Run
 * walks for each phase. EndFrame does the work that would upset such a walk: it frees doomed
 * nodes, advances a pending load, and prunes ticking_. The queues hold references that may have
 * become null, so each entry is tested before use.
 */
#include "engine/scene/Stage.h"

#include "engine/core/Error.h"
#include "engine/scene/PrefabLibrary.h"

namespace simmer {
namespace {

constexpr float kLoadedProgress = 0.9f;
constexpr float kProgressPerFrame = 0.3f;

int CountBelow(const Node& node) {
  int count = node.ChildCount();
  for (const Node* child : node.Children()) count += CountBelow(*child);
  return count;
}

}  // namespace

Stage& Scenes() { return App::Current().Get<Stage>(); }

Node& Instantiate(std::string_view path, Node* parent) {
  return Prefabs().Instantiate(Prefabs().Prefab(path), parent ? *parent : Scenes().Root());
}

Stage::Stage() : scene_(MakeRoot("")), kept_(MakeRoot("Kept")) {}

std::unique_ptr<Node> Stage::MakeRoot(std::string name) {
  auto root = std::make_unique<Node>(std::move(name));
  root->active_ = true;
  return root;
}

// Starting at 0.9 lets the next AdvanceLoad enter the scene. A load from LoadAsync climbs 0.3,
// 0.6, 0.9 and enters at the third call.
void Stage::Load(std::string name) { LoadAsync(std::move(name))->progress = kLoadedProgress; }

std::shared_ptr<SceneLoad> Stage::LoadAsync(std::string name) {
  // Expands the scene now, so an error reaches the caller while the earlier load is still in
  // place.
  Prefabs().Scene(name);
  // Whoever waits for a load that this one replaces must not wait for ever.
  if (load_) load_->isDone = true;
  return load_ = std::make_shared<SceneLoad>(std::move(name));
}

Node* Stage::Find(std::string_view path) const {
  Node* node = scene_->Find(path);
  return node ? node : kept_->Find(path);
}

Node& Stage::At(std::string_view path) const {
  Node* node = Find(path);
  if (!node) throw EngineError("scene {} has no node {}", SceneName(), path);
  return *node;
}

int Stage::NodeCount() const { return CountBelow(*scene_) + CountBelow(*kept_); }

void Stage::RequestLayout(Component& component) {
  if (!std::exchange(component.wantsLayout_, true)) layouts_.push_back(component);
}

void Stage::FlushLayout() {
  while (!layouts_.empty()) {
    // Takes the queue away first, because Layout may request more; the outer loop runs until none
    // is left.
    for (Component* component : std::exchange(layouts_, {})) {
      if (!component) continue;
      // Cleared before Layout, so that a request made during it is queued again.
      component->wantsLayout_ = false;
      component->Layout();
    }
  }
}

void Stage::Enlist(Component& component) {
  if (!std::exchange(component.listed_, true)) starting_.push_back(component);
}

void Stage::StartComponents() {
  while (!starting_.empty()) {
    FlushLayout();
    for (Component* component : std::exchange(starting_, {})) {
      if (!component) continue;
      // One switched off before its turn is unlisted here, so that Enlist can queue it again.
      component->listed_ = component->running_;
      if (!component->running_) continue;
      ticking_.push_back(component);
      // Set before the call, so Start runs once even if the component is later switched off and
      // on.
      if (!std::exchange(component->started_, true)) App::Current().Guard([&] { component->Start(); });
    }
  }
}

void Stage::Run(Phase phase) {
  StartComponents();
  if (phase == Phase::Start) return;
  App& app = App::Current();
  for (Component* c : ticking_) {
    if (!c || !c->running_) continue;
    if (phase == Phase::FixedUpdate && c->wantsFixedUpdate_) app.Guard([&] { c->FixedUpdate(); });
    if (phase == Phase::Update && c->wantsUpdate_) app.Guard([&] { c->Update(); });
    if (phase == Phase::LateUpdate && c->wantsLateUpdate_) app.Guard([&] { c->LateUpdate(); });
  }
}

void Stage::EndFrame() {
  DestroyDoomed();
  App::Current().Guard([&] { AdvanceLoad(); });
  // Entering a scene runs component code that may doom nodes; these go in the same frame.
  DestroyDoomed();
  FlushLayout();
  std::erase_if(ticking_, [](Component* c) {
    // Components without any update leave the list after their start. Clearing listed_ with them
    // lets Enlist accept them later.
    if (c) c->listed_ = c->running_ && (c->wantsUpdate_ || c->wantsFixedUpdate_ || c->wantsLateUpdate_);
    return !c || !c->listed_;
  });
}

// Everything below is switched off and told of its end before any of it is freed.
void Stage::Retire(Node& node) {
  node.SetActive(false);
  for (Component* component : node.GetAll<Component>()) {
    if (component->awake_) App::Current().Guard([&] { component->OnDestroy(); });
  }
}

void Stage::DestroyDoomed() {
  while (!doomed_.empty()) {
    for (Node* node : std::exchange(doomed_, {})) {
      // Skips nodes that are already gone or no longer have a parent, such as one doomed twice.
      if (!node || !node->parent_) continue;
      Retire(*node);
      node->Detach();
    }
  }
}

void Stage::AdvanceLoad() {
  if (!load_) return;
  load_->progress = std::min(load_->progress + kProgressPerFrame, kLoadedProgress);
  if (load_->progress < kLoadedProgress || !load_->allowSceneActivation) return;
  // Emptied before Enter, so a load requested by the waking scene stays pending. The local pointer
  // keeps the name alive meanwhile.
  const auto load = std::exchange(load_, nullptr);
  load->progress = 1;
  load->isDone = true;
  Enter(load->name);
}

void Stage::Enter(const std::string& name) {
  // The old scene hears of its end while its nodes still exist; the assignment below frees them.
  Retire(*scene_);
  scene_ = MakeRoot(name);
  Prefabs().Populate(*scene_, Prefabs().Scene(name));
  OnSceneLoaded(name);
}

void Stage::Clear() {
  Retire(*scene_);
  Retire(*kept_);
  scene_ = MakeRoot("");
  kept_ = MakeRoot("Kept");
}

}  // namespace simmer
