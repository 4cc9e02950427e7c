#pragma once

#include "engine/App.h"
#include "engine/core/Fields.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"

namespace simmer {

/// Behaviour on a node. It lives as long as its node.
///
/// `Awake` runs when the node is first active, which is inside its creation unless it is created switched
/// off; children wake before their parents. `OnEnable` follows at once. `Start` runs once, later in the
/// frame, before the first `Update`.
class Component : public Owner {
 public:
  Node& GetNode() const { return *node_; }
  /// Switches the whole node on or off.
  void SetActive(bool active) const { node_->SetActive(active); }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active node.
  bool IsLive() const { return enabled_ && node_->IsActive(); }

  /// Takes settings and references from content, before `Awake`. Write it with SIMMER_BIND.
  virtual void Bind(Binder& /*binder*/) {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// A child came, went, changed its size or was switched.
  virtual void OnChildrenChanged() {}
  /// Runs before the next frame is drawn, after `Scenes().RequestLayout(*this)`.
  virtual void Layout() {}

 private:
  friend class Node;
  friend class Stage;

  // A component that does not override one of these is not called for it again.
  virtual void Update() { wantsUpdate_ = false; }
  virtual void FixedUpdate() { wantsFixedUpdate_ = false; }
  virtual void LateUpdate() { wantsLateUpdate_ = false; }

  void SyncLifecycle();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool listed_ = false;
  bool wantsUpdate_ = true;
  bool wantsFixedUpdate_ = true;
  bool wantsLateUpdate_ = true;
  bool wantsLayout_ = false;
};

/// How content names a component class. Each is a constant in its class's source file.
class ComponentType {
 public:
  enum class Use { Named, Element, Attachment };
  using Factory = std::unique_ptr<Component> (*)();

  ComponentType(const std::type_info& type, Factory create, Use use, std::string_view tag);

  template <class T>
  static std::unique_ptr<Component> Make() {
    return std::make_unique<T>();
  }
  /// The head of the list of all types, linked by `next`.
  static const ComponentType* First();

  const std::type_info& type;
  const Factory create;
  const Use use;
  const std::string_view tag;
  const ComponentType* const next;
};

}  // namespace simmer

/// Lists the fields that content fills: a `Ref` from the node named like it, any other from the attribute.
#define SIMMER_BIND(Base, ...)                                 \
  void Bind(::simmer::Binder& binder) override {               \
    Base::Bind(binder);                                        \
    ::simmer::ForEachField(binder, #__VA_ARGS__, __VA_ARGS__); \
  }

#define SIMMER_REGISTER(Class, use, tag)                                                                   \
  static const ::simmer::ComponentType kTypeOf##Class(typeid(Class), ::simmer::ComponentType::Make<Class>, \
                                                      ::simmer::ComponentType::Use::use, tag)

/// Lets content write `component="Class"`.
#define SIMMER_COMPONENT(Class) SIMMER_REGISTER(Class, Named, "")
/// Also lets content write `<tag>`, which makes a node that carries the component.
#define SIMMER_ELEMENT(Class, tag) SIMMER_REGISTER(Class, Element, tag)
/// Also lets content write `<tag>`, which puts the component on the enclosing node.
#define SIMMER_ATTACHMENT(Class, tag) SIMMER_REGISTER(Class, Attachment, tag)
