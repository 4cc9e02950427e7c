#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/time/Owner.h"

namespace simmer {

struct Blueprint;
class CanvasGroup;
class Component;
class Graphic;
class PointerTarget;

constexpr float kPixelsPerUnit = 100;

/// An object of the scene tree: a place, a rectangle, children and components.
///
/// The world is measured in units of 100 reference pixels. A canvas and every graphic open a pixel space:
/// their own size and everything below them is in pixels, at scale 1, wherever in the tree they hang.
class Node : public Owner {
 public:
  explicit Node(std::string name);
  ~Node() override;

  std::string name;
  std::string tag;
  /// The render layer, 0 to 31; unset, the parent's.
  std::optional<int> layer;
  /// A node with an order or a depth is sorted against all others of its camera: lower order first, then
  /// greater depth first. What lies below it is drawn with it, in tree order. Unset, it is the parent's.
  std::optional<int> order;
  std::optional<float> depth;
  /// Cuts off what lies below at this node's rectangle.
  bool clips = false;

  // The tree.
  Node* Parent() const { return parent_; }
  /// The ancestor, or this node, that stands directly in a scene.
  Node& Top();
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const;
  /// A copy of the list, safe to walk while children come and go.
  std::vector<Node*> Children() const;
  Node& AddChild(std::string childName);
  /// Keeps the world position, unless `keepPosition` is off; then it keeps the anchored one.
  void SetParent(Node& parent, bool keepPosition = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront() { SetSiblingIndex(parent_->ChildCount() - 1); }
  bool IsWithin(const Node& ancestor) const;
  /// The nearest descendant, active or not, on a path of names with gaps allowed: "Header/Title".
  Node* Find(std::string_view path) const;
  /// As Find, but a missing node is an engine error.
  Node& At(std::string_view path) const;
  /// The names from the top of the scene down to this node.
  std::string Path() const;

  /// A fresh, active copy of this node as content describes it, beside it or under `parent`.
  Node& Clone(Node* parent = nullptr) const;
  /// Takes effect at the end of the frame.
  void Destroy();
  void DestroyChildren();
  bool IsDoomed() const { return doomed_; }

  bool IsActiveSelf() const { return activeSelf_; }
  /// Whether this node and all its ancestors are switched on.
  bool IsActive() const { return active_; }
  void SetActive(bool active);

  // Components.
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }
  /// The first T on this node, or null.
  template <class T>
  T* TryGet() const {
    return static_cast<T*>(FindComponent(&Cast<T>));
  }
  /// The first T on this node; its absence is an engine error.
  template <class T>
  T& Get() const {
    T* component = TryGet<T>();
    if (!component) ThrowMissing(typeid(T));
    return *component;
  }
  /// The T of the descendant at `path`.
  template <class T>
  T& Get(std::string_view path) const {
    return At(path).Get<T>();
  }
  /// Every T on this node and below, active or not, in tree order.
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    for (void* component : CollectComponents(&Cast<T>)) all.push_back(static_cast<T*>(component));
    return all;
  }
  /// The nearest T on this node or above, or null.
  template <class T>
  T* InAncestors() const {
    T* component = TryGet<T>();
    return component || !parent_ ? component : parent_->InAncestors<T>();
  }
  template <class T>
  T& Add() {
    T* component = new T();
    Attach(std::unique_ptr<Component>(component));
    return *component;
  }
  template <class T>
  T& GetOrAdd() {
    T* component = TryGet<T>();
    return component ? *component : Add<T>();
  }
  Component& Attach(std::unique_ptr<Component> component);
  /// The node's canvas group, added when it has none.
  CanvasGroup& Group();

  // Placement. Position is in the world; the others are in the parent's space.
  Vec2 Position() const { return ToWorld().origin; }
  void SetPosition(Vec2 world);
  Vec2 LocalPosition() const { return AnchorPoint() + anchored_; }
  void SetLocalPosition(Vec2 local) { SetAnchoredPosition(local - AnchorPoint()); }
  /// From the anchor to the pivot: what content writes as `at`.
  Vec2 AnchoredPosition() const { return anchored_; }
  void SetAnchoredPosition(Vec2 anchored);
  /// Degrees anticlockwise.
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees);
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  /// For a clip: the scale on its way to `settled`, where the clip leaves it. Any other change of the scale
  /// forgets that.
  void SetScale(Vec2 scale, Vec2 settled);
  /// A factor on top of the scale, so that press feedback never fights a tween or a clip.
  float Squeeze() const { return squeeze_; }
  void SetSqueeze(float factor);
  const Affine& ToWorld() const;
  /// How much larger this node will be drawn once the clips that scale it and its ancestors come to rest and
  /// press feedback lets go.
  float Settling() const;
  Vec2 WorldToLocal(Vec2 world) const { return ToWorld().Inverse() * world; }
  void OpenPixelSpace();
  bool IsInPixels() const;

  // The rectangle. Anchors and pivot are fractions, from the bottom left.
  Vec2 Size() const;
  void SetSize(Vec2 size);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  Rect Anchors() const { return anchors_; }
  void SetAnchors(Rect anchors);
  /// The distances of the rectangle's edges from the anchors, inwards.
  Insets Margins() const;
  void SetMargins(Insets margins);
  Rect LocalRect() const;
  Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

 private:
  friend class Compositor;
  friend class PrefabLibrary;
  friend class Stage;

  using Caster = void* (*)(Component*);
  template <class T>
  static void* Cast(Component* component) {
    return dynamic_cast<T*>(component);
  }
  void* FindComponent(Caster cast) const;
  std::vector<void*> CollectComponents(Caster cast) const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  std::unique_ptr<Node> Detach();
  void RefreshActive();
  void MarkActive(std::vector<Component*>& affected);
  void Invalidate();
  void TellParentLayout() const;
  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Graphic*> graphics_;
  PointerTarget* pointerTarget_ = nullptr;
  CanvasGroup* group_ = nullptr;
  const Blueprint* blueprint_ = nullptr;

  Vec2 anchored_;
  Vec2 scale_{1, 1};
  std::optional<Vec2> settled_;
  float squeeze_ = 1;
  float rotation_ = 0;
  Vec2 sizeBeyondAnchors_;
  Vec2 pivot_{0.5f, 0.5f};
  Rect anchors_{{0.5f, 0.5f}, {0.5f, 0.5f}};
  mutable Affine toWorld_;
  mutable bool stale_ = true;
  mutable bool inPixels_ = false;
  bool opensPixels_ = false;
  bool activeSelf_ = true;
  bool active_ = false;
  bool doomed_ = false;
};

}  // namespace simmer
