#pragma once

#include <memory>
#include <set>
#include <string>

#include "pack/lib/sources.h"

namespace vorqa::pack {

/// A template as the game reads it.
struct ExpandedTemplate {
  std::string json;
  std::set<std::string> strings;   ///< Every text in its components, some of which name assets.
  std::set<std::string> textKeys;  ///< What it looks up in the language tables.
};

/// Resolves the styles, includes, parameters, changes and constants of templates.
class TemplateExpander {
 public:
  /// Reads the styles and the constants.
  explicit TemplateExpander(const Sources& sources);
  ~TemplateExpander();

  /// Throws, naming the node and the included file, when the template is wrong.
  ExpandedTemplate Expand(const std::string& path) const;

 private:
  class Expansion;

  const Sources& sources_;
  std::unique_ptr<Json> styles_;
  std::unique_ptr<Json> constants_;
};

}  // namespace vorqa::pack
