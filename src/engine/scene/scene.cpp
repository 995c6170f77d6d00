/*
 * Calls the behaviours phase by phase and frees what was destroyed. The phases share one list in
 * waking order and pass over behaviours that are not running. Update and LateUpdate also skip
 * those that StartNew has not yet reached, so a behaviour woken in mid-frame gets Start first.
 */
#include "engine/scene/scene.h"

#include "engine/core/guard.h"

namespace vorqa::engine {
namespace {

Node* FindActive(const std::vector<Node*>& nodes, std::string_view name) {
  for (Node* node : nodes) {
    // An inactive node rules out everything below it, since activity needs every ancestor.
    if (!node->IsActive()) continue;
    if (Node* found = node->name == name ? node : FindActive(node->Children(), name)) return found;
  }
  return nullptr;
}

}  // namespace

Node* Scene::Find(std::string_view name) const { return FindActive(roots_, name); }

template <class Call>
void Scene::ForEachRunning(std::string_view where, Call call) {
  // By index: a call may wake more behaviours.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour& behaviour = *behaviours_[i];
    if (behaviour.IsRunning()) Guard(where, [&] { call(behaviour); });
  }
}

void Scene::StartNew() {
  ForEachRunning("Start", [](Behaviour& behaviour) {
    // The flag is set before the call, so a Start that throws is not repeated.
    if (!std::exchange(behaviour.started_, true)) behaviour.Start();
  });
}

void Scene::Update() {
  ForEachRunning("Update", [](Behaviour& behaviour) {
    if (behaviour.started_) behaviour.Update();
  });
}

void Scene::UpdateWithin(const Node* root) {
  ForEachRunning("Update", [root](Behaviour& behaviour) {
    if (behaviour.started_ && behaviour.node()->IsWithin(root)) behaviour.Update();
  });
}

void Scene::LateUpdate() {
  ForEachRunning("LateUpdate", [](Behaviour& behaviour) {
    if (behaviour.started_) behaviour.LateUpdate();
  });
}

void Scene::NotifyPause(bool paused) {
  // Does not ask for started_, so this can reach a behaviour before its Start.
  ForEachRunning("OnApplicationPause",
                 [paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void Scene::NotifyQuit() {
  ForEachRunning("OnApplicationQuit", [](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

void Scene::FreeDestroyed() {
  while (!destroyed_.empty()) {
    // The batch is moved out first, because freeing it may destroy more objects; the outer loop
    // takes those.
    const auto freed = std::exchange(destroyed_, {});
    // Something may have been put under a node after that was destroyed.
    for (const auto& object : freed) {
      if (auto* node = dynamic_cast<Node*>(object.get())) node->FinishDestroy();
    }
    // Must come before the batch goes out of scope, as IsDestroyed reads the objects.
    std::erase_if(behaviours_, [](const Behaviour* behaviour) { return behaviour->IsDestroyed(); });
  }
}

void Scene::DestroyAll() {
  while (!roots_.empty()) roots_.back()->Destroy();
  FreeDestroyed();
}

}  // namespace vorqa::engine
