#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// A scene on its way in. With `allowSceneActivation` off it holds at a progress of 0.9.
struct SceneLoad {
  std::string name;
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
};

/// The loaded scene, the nodes that are kept across scenes, and the lifecycle of their components.
class Stage {
 public:
  enum class Phase { Start, FixedUpdate, Update, LateUpdate };

  Stage();

  /// The parent of the scene's nodes. As an owner it ends with the scene.
  Node& Root() const { return *scene_; }
  /// The parent of the nodes that survive scene loads.
  Node& Kept() const { return *kept_; }
  const std::string& SceneName() const { return scene_->name; }

  /// Replaces the scene by "scenes/<name>.xml" at the end of the frame.
  void Load(std::string name);
  std::shared_ptr<SceneLoad> LoadAsync(std::string name);
  /// Keeps the top-level node that holds `node` across scene loads.
  void Keep(Node& node) const { node.Top().SetParent(*kept_); }

  /// The nearest node on a path of names, active or not, in the scene or else among the kept nodes.
  Node* Find(std::string_view path) const;
  Node& At(std::string_view path) const;
  /// Every T on an active node.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> all;
    for (const Node* root : {scene_.get(), kept_.get()}) {
      for (T* component : root->GetAll<T>()) {
        if (component->GetNode().IsActive()) all.push_back(component);
      }
    }
    return all;
  }
  template <class T>
  T* FindFirst() const {
    const std::vector<T*> all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
  }
  int NodeCount() const;

  void RequestLayout(Component& component);
  /// Brings rows, columns and lists up to date now, for code that reads positions right after changing them.
  void FlushLayout();

  /// After a scene's nodes have woken and before they start.
  Event<const std::string&> OnSceneLoaded;

 private:
  friend class App;
  friend class Component;
  friend class Node;

  void Run(Phase phase);
  void EndFrame();
  void Clear();
  void Enlist(Component& component);
  void Doom(Node& node) { doomed_.push_back(node); }
  void StartComponents();
  void DestroyDoomed();
  void AdvanceLoad();
  void Enter(const std::string& name);
  static void Retire(Node& node);
  static std::unique_ptr<Node> MakeRoot(std::string name);

  std::unique_ptr<Node> scene_;
  std::unique_ptr<Node> kept_;
  std::shared_ptr<SceneLoad> load_;
  std::vector<Ref<Component>> starting_;
  std::vector<Ref<Component>> ticking_;
  std::vector<Ref<Component>> layouts_;
  std::vector<Ref<Node>> doomed_;
};

Stage& Scenes();

/// Makes "prefabs/<path>.xml" under `parent`, or in the scene. Its root is named as the prefab names it.
Node& Instantiate(std::string_view path, Node* parent = nullptr);

}  // namespace simmer
