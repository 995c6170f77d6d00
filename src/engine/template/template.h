#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/json_fwd.h"

namespace vorqa::engine {

/// A stored tree of nodes with their components (docs/content.md), with its styles and includes
/// already resolved.
class Template final : public Asset {
 public:
  using Assets = std::map<std::string, std::shared_ptr<Asset>, std::less<>>;

  /// `assets` are those that the JSON names, by path; one that is not among them is looked up with
  /// FindAsset when it is needed. The JSON is parsed on first use.
  Template(std::string path, std::string json, Assets assets = {});
  ~Template() override;

  /// Makes the nodes under `parent`, sets every field and only then wakes them. Throws, naming the
  /// file and the node, when the template is wrong.
  Node* Instantiate(Node* parent = nullptr) const;

  /// Says that it will soon be shown, so that its pictures can be decoded meanwhile.
  void Preload() const;

  /// Throws as Instantiate would, without waking anything.
  void Check() const;

 private:
  const Json& Root() const;

  mutable std::string text_;
  mutable std::unique_ptr<Json> root_;
  Assets assets_;
};

/// Copies a live node and those below it under `parent`, with their local placement and described
/// fields. References into the copied tree point into the copy.
Node* Clone(const Node* original, Node* parent);

}  // namespace vorqa::engine
