#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "support/engine_test.h"

namespace vorqa::test {

/// Texts by their path below a content folder.
using ContentFiles = std::map<std::string, std::string>;

/// A small content folder of a test's own, packed by the real content build with this build's key.
class FixtureContent {
 public:
  FixtureContent() = default;
  explicit FixtureContent(const ContentFiles& files) { Pack(files); }

  /// Adds or replaces sources and packs. Throws as the content build does.
  void Pack(const ContentFiles& files = {});

  std::filesystem::path sourceDir() const { return folder_.path() / "source"; }
  std::filesystem::path cacheDir() const { return folder_.path() / "cache"; }
  /// For RuntimeOptions::contentDir.
  std::filesystem::path contentDir() const { return folder_.path() / "content"; }
  std::filesystem::path BundleFile(std::string_view name) const;

 private:
  TempDir folder_;
};

/// An SVG file that is one rectangle. `attributes` go into its root element.
std::string PlainSvg(int width, int height, std::string_view fill = "#f00",
                     std::string_view attributes = {});

}  // namespace vorqa::test
