#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/routine_scheduler.h"

namespace vorqa::engine {

/// The tree of nodes, and the calls that a frame makes into their behaviours.
class Scene {
 public:
  Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::vector<Node*>& Roots() const { return roots_; }

  /// The first active node of that name.
  Node* Find(std::string_view name) const;

  /// Every T on an active node, in tree order. This walks the whole scene; see RunningList.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (const Node* root : roots_) {
      for (T* component : root->GetAllBelow<T>()) {
        if (component->node()->IsActive()) found.push_back(component);
      }
    }
    return found;
  }
  template <class T>
  T* Find() const {
    const std::vector<T*> all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
  }

  RoutineScheduler& routines() { return routines_; }

 private:
  friend class Behaviour;
  friend class Component;
  friend class Node;
  friend class Runtime;

  template <class Call>
  void ForEachRunning(std::string_view where, Call call);

  void StartNew();
  void Update();
  void UpdateWithin(const Node* root);
  void LateUpdate();
  void NotifyPause(bool paused);
  void NotifyQuit();
  void FreeDestroyed();
  void DestroyAll();

  std::vector<Node*> roots_;
  std::vector<Behaviour*> behaviours_;  // in the order they woke; destroyed ones stay until freed
  std::vector<std::unique_ptr<Object>> destroyed_;
  RoutineScheduler routines_;
};

/// The running Runtime's scene.
Scene& GetScene();

}  // namespace vorqa::engine
