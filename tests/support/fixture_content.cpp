/*
 * Writes a test's texts into a source folder, runs the content build over it and finds the
 * resulting bundles.
 */
#include "support/fixture_content.h"

#include "engine/assets/bundle.h"
#include "engine/assets/content_layout.h"
#include "pack/lib/pack.h"
#include "pack/lib/system.h"

namespace vorqa::test {

void FixtureContent::Pack(const ContentFiles& files) {
  // Sources from earlier calls stay, so an empty map simply packs them again.
  for (const auto& [path, text] : files) pack::WriteFile(sourceDir() / path, text);
  pack::Pack({sourceDir(), contentDir(), cacheDir(), std::string(BuildBundleKey())});
}

std::filesystem::path FixtureContent::BundleFile(std::string_view name) const {
  return contentDir() / content_layout::kBundleFolder / name;
}

// Nothing is escaped: `attributes` must be complete name="value" pairs, and `fill` must fit inside
// quotes.
std::string PlainSvg(int width, int height, std::string_view fill, std::string_view attributes) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" {}>)"
                     R"(<rect width="100%" height="100%" fill="{}"/></svg>)",
                     width, height, attributes, fill);
}

}  // namespace vorqa::test
