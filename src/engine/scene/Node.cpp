/*
 * Keeps a tree in which each node owns its children and components, and derives a node's activity,
 * size and world transform from its own settings and its parent's. Placement setters store a value
 * and mark the subtree stale; `ToWorld` recomputes on demand, ancestors first. Activity is pushed
 * down at once instead, and the components it touches are then synced. Parents' components are
 * told when a child comes, goes, is resized or is switched.
 */
#include "engine/scene/Node.h"

#include <typeinfo>
#include <unordered_set>

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Stage.h"

namespace simmer {

Node::Node(std::string name) : name(std::move(name)) {}

// Defined here because destroying the owned components needs their complete type, which the header
// only declares.
Node::~Node() = default;

Node& Node::Top() { return parent_ && parent_->parent_ ? parent_->Top() : *this; }

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw EngineError("{} has no child {}", Path(), index);
  return *children_[index];
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

// The child takes over the parent's activity directly: it has no components yet that would need to
// hear of it.
Node& Node::AddChild(std::string childName) {
  Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(childName)));
  child.parent_ = this;
  child.active_ = active_;
  child.TellParentLayout();
  return child;
}

// Needs a parent. The parent's components are told first, while the link still stands. The caller
// must keep the result, or the whole subtree dies with it.
std::unique_ptr<Node> Node::Detach() {
  TellParentLayout();
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

void Node::SetParent(Node& parent, bool keepPosition) {
  if (&parent == parent_) return;
  if (parent.IsWithin(*this)) throw EngineError("{} cannot be moved into itself", Path());
  const Vec2 position = Position();
  // A node that was in pixels only through its old parent now opens its own pixel space, so under
  // a parent in world units its scale of 1 still means pixels.
  opensPixels_ = IsInPixels();
  parent.children_.push_back(Detach());
  parent_ = &parent;
  Invalidate();
  if (keepPosition) SetPosition(position);
  TellParentLayout();
  RefreshActive();
}

int Node::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// The index counts places after the node is taken out: in A, B, C, moving A to 1 gives B, A, C.
// The upper bound is the count without this node, so it can still go last.
void Node::SetSiblingIndex(int index) {
  Node& parent = *parent_;
  index = std::clamp(index, 0, parent.ChildCount() - 1);
  std::unique_ptr<Node> self = Detach();
  parent.children_.insert(parent.children_.begin() + index, std::move(self));
  parent_ = &parent;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// Searches breadth first, which makes the nearest match win. For "Header/Title", a Header with no
// Title below it does not end the search; later nodes are still tried.
Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  std::vector<Node*> queue = Children();
  for (size_t i = 0; i < queue.size(); ++i) {
    Node* node = queue[i];
    if (node->name == first) {
      if (Node* found = slash == path.npos ? node : node->Find(path.substr(slash + 1))) return found;
    }
    for (const auto& child : node->children_) queue.push_back(child.get());
  }
  return nullptr;
}

Node& Node::At(std::string_view path) const {
  Node* node = Find(path);
  if (!node) throw EngineError("{} has no node {}", Path(), path);
  return *node;
}

std::string Node::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + name : name; }

Node& Node::Clone(Node* parent) const {
  if (!blueprint_) throw EngineError("{} was made in code and cannot be cloned", Path());
  return Prefabs().Clone(*blueprint_, parent ? *parent : *parent_);
}

// The flag is set before the call, so a node destroyed twice is handed over once.
void Node::Destroy() {
  if (!std::exchange(doomed_, true)) Scenes().Doom(*this);
}

void Node::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

void Node::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  TellParentLayout();
  RefreshActive();
}

// The whole subtree changes state before any component hears of it, so that each sees a consistent tree.
void Node::RefreshActive() {
  std::vector<Component*> affected;
  MarkActive(affected);
  for (Component* component : affected) component->SyncLifecycle();
}

// A node whose state stays the same ends the walk, since what lies below depends on it alone.
// Children are listed before the node's own components, which is why they wake first.
void Node::MarkActive(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && (!parent_ || parent_->active_);
  if (active == active_) return;
  active_ = active;
  for (const auto& child : children_) child->MarkActive(affected);
  for (const auto& component : components_) affected.push_back(component.get());
}

Component& Node::Attach(std::unique_ptr<Component> owned) {
  Component& component = *components_.emplace_back(std::move(owned));
  component.node_ = this;
  if (auto* group = dynamic_cast<CanvasGroup*>(&component)) group_ = group;
  if (auto* target = dynamic_cast<PointerTarget*>(&component)) pointerTarget_ = target;
  if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
    graphics_.push_back(graphic);
    OpenPixelSpace();
  }
  // Comes last, as `Awake` may run inside it and must find the node pointer, the shortcuts and the
  // pixel space in place.
  component.SyncLifecycle();
  return component;
}

CanvasGroup& Node::Group() { return group_ ? *group_ : Add<CanvasGroup>(); }

namespace {

/// Whether a cast can succeed depends on the component's class alone. Most lookups ask a component of another
/// class, and a failing dynamic_cast compares the names of all its bases, so the classes that fail are
/// remembered.
void* CastRemembering(void* (*cast)(Component*), Component* component) {
  using Key = std::pair<void* (*)(Component*), const std::type_info*>;
  struct Hash {
    size_t operator()(const Key& key) const {
      return std::hash<const void*>{}(reinterpret_cast<const void*>(key.first)) * 31 +
             std::hash<const void*>{}(key.second);
    }
  };
  // One set for each thread, so lookups need no lock.
  thread_local std::unordered_set<Key, Hash> failing;
  const Key key{cast, &typeid(*component)};
  if (failing.contains(key)) return nullptr;
  // A class that succeeds is cast every time, because the result is a pointer into this very
  // object.
  void* found = cast(component);
  if (!found) failing.insert(key);
  return found;
}

}  // namespace

void* Node::FindComponent(Caster cast) const {
  for (const auto& component : components_) {
    if (void* found = CastRemembering(cast, component.get())) return found;
  }
  return nullptr;
}

// Lists a node's own components before those of its children. The pointers come from a cast to T,
// so `GetAll` may turn them back into T and nothing else.
std::vector<void*> Node::CollectComponents(Caster cast) const {
  std::vector<void*> all;
  const auto visit = [&](const auto& self, const Node& node) -> void {
    for (const auto& component : node.components_) {
      if (void* found = CastRemembering(cast, component.get())) all.push_back(found);
    }
    for (const auto& child : node.children_) self(self, *child);
  };
  visit(visit, *this);
  return all;
}

void Node::ThrowMissing(const std::type_info& type) const {
  throw EngineError("{} has no {}", Path(), TypeName(type));
}

// Stopping at a stale node is right only because everything below a stale node is stale too.
// `ToWorld` keeps this up by refreshing the ancestors before the node itself.
void Node::Invalidate() {
  if (std::exchange(stale_, true)) return;
  for (const auto& child : children_) child->Invalidate();
}

void Node::TellParentLayout() const {
  if (!parent_) return;
  for (const auto& component : parent_->components_) component->OnChildrenChanged();
}

const Affine& Node::ToWorld() const {
  if (!stale_) return toWorld_;
  // Must come before the parent's `inPixels_` is read, since this call brings that flag up to
  // date.
  const Affine outer = parent_ ? parent_->ToWorld() : Affine{};
  const bool outerInPixels = parent_ && parent_->inPixels_;
  inPixels_ = opensPixels_ || outerInPixels;
  // Only the node where pixels begin is shrunk: at scale 1 it gets 0.01, so 100 pixels span one
  // unit. Nodes below it inherit that and keep their own scale.
  const Vec2 scale = inPixels_ && !outerInPixels ? scale_ / kPixelsPerUnit : scale_;
  toWorld_ = outer * Affine::Of(LocalPosition(), rotation_, scale * squeeze_);
  stale_ = false;
  return toWorld_;
}

void Node::OpenPixelSpace() {
  opensPixels_ = true;
  Invalidate();
}

bool Node::IsInPixels() const {
  // Called for its side effect of refreshing `inPixels_`.
  ToWorld();
  return inPixels_;
}

void Node::SetPosition(Vec2 world) { SetLocalPosition(parent_ ? parent_->WorldToLocal(world) : world); }

void Node::SetAnchoredPosition(Vec2 anchored) {
  anchored_ = anchored;
  Invalidate();
}

void Node::SetRotation(float degrees) {
  rotation_ = degrees;
  Invalidate();
}

void Node::SetScale(Vec2 scale) {
  scale_ = scale;
  settled_.reset();
  Invalidate();
}

void Node::SetScale(Vec2 scale, Vec2 settled) {
  // Clears `settled_`, so the new value has to be stored after it.
  SetScale(scale);
  settled_ = settled;
}

// Multiplies settled size over present size up to the root. A node at scale 0.5, settling at 1,
// with a squeeze of 0.8 gives 1 / 0.4 = 2.5. One at scale 0 is left out, which avoids dividing by
// zero.
float Node::Settling() const {
  const auto largest = [](Vec2 v) { return std::max(std::abs(v.x), std::abs(v.y)); };
  float settling = 1;
  for (const Node* node = this; node; node = node->parent_) {
    const float now = largest(node->scale_) * node->squeeze_;
    if (now > 0) settling *= largest(node->settled_.value_or(node->scale_)) / now;
  }
  return settling;
}

void Node::SetSqueeze(float factor) {
  squeeze_ = factor;
  Invalidate();
}

// Measured from the parent's pivot. With both anchors at (1, 1) in a 200 by 100 parent whose pivot
// is its centre, this is (100, 50), the top right corner.
Vec2 Node::AnchorPoint() const {
  if (!parent_) return {};
  return (anchors_.min + anchors_.Size() * pivot_ - parent_->pivot_) * parent_->Size();
}

// With anchors that coincide the span is zero and the size does not depend on the parent's.
Vec2 Node::AnchorSpan() const {
  return parent_ && anchors_.min != anchors_.max ? anchors_.Size() * parent_->Size() : Vec2{};
}

Vec2 Node::Size() const { return AnchorSpan() + sizeBeyondAnchors_; }

// Stores only the difference from the anchor span: 180 wide between anchors 200 apart is kept as
// -20, and follows the parent when that grows. Setting the same size again tells nobody.
void Node::SetSize(Vec2 size) {
  if (size == Size()) return;
  sizeBeyondAnchors_ = size - AnchorSpan();
  Invalidate();
  TellParentLayout();
}

// The children's anchor points are measured from this pivot, so they go stale as well.
void Node::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  Invalidate();
}

void Node::SetAnchors(Rect anchors) {
  anchors_ = anchors;
  Invalidate();
}

// The inverse of `SetMargins`. With a size of -20 beyond the anchors, a centred pivot and no
// offset, low is 10 and high is -10, so both sides have a margin of 10.
Insets Node::Margins() const {
  const Vec2 low = anchored_ - sizeBeyondAnchors_ * pivot_;
  const Vec2 high = low + sizeBeyondAnchors_;
  return {low.x, -high.y, -high.x, low.y};
}

void Node::SetMargins(Insets margins) {
  // Set first, because the offset below is worked out from it. Margins of 10 left and 30 right
  // give -40, and with a centred pivot an offset of 10 - 20 = -10.
  sizeBeyondAnchors_ = {-margins.left - margins.right, -margins.top - margins.bottom};
  SetAnchoredPosition(Vec2{margins.left, margins.bottom} + sizeBeyondAnchors_ * pivot_);
}

// The pivot is the origin: 200 wide with a pivot of 0.25 runs from -50 to 150.
Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return {-size * pivot_, size - size * pivot_};
}

}  // namespace simmer
