#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/json_fwd.h"
#include "engine/runtime/service.h"

namespace vorqa::engine {

/// The settings that differ between deployments: addresses, ad units, service keys and tokens. They
/// are the content folder's `deployment.json`, overridden by RuntimeOptions::deploymentFile.
class Deployment {
 public:
  /// Throws, naming the file and the fault, when a file cannot be used.
  Deployment();
  ~Deployment();

  // A setting that is absent reads as empty.
  std::string Text(const std::string& name) const;
  /// One entry of a setting that is an object of texts.
  std::string Text(const std::string& name, const std::string& key) const;
  std::vector<std::string> List(const std::string& name) const;

 private:
  std::unique_ptr<Json> settings_;
};

inline const Deployment& GetDeployment() { return Service<Deployment>(); }

}  // namespace vorqa::engine
