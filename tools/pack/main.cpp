// The content build: see docs/content.md.

#include <fmt/format.h>

#include <map>
#include <string_view>

#include "generated/bundle_key.h"
#include "pack/lib/pack.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: pack --source DIR --output DIR --cache DIR\n"
    "Makes the bundles and built-in resources of the sources, reusing what the cache holds.\n";

// Reads name and value pairs, in any order; a repeated option keeps its last value. Returns false
// on an unknown name, a name without a value, or a folder left unset or empty.
bool ReadOptions(int argc, char** argv, vorqa::pack::PackOptions& options) {
  const std::map<std::string_view, std::filesystem::path*> folders = {
      {"--source", &options.source}, {"--output", &options.output}, {"--cache", &options.cache}};
  for (int i = 1; i < argc; i += 2) {
    // With "--source a --cache", argc is 4, so at i = 3 the value is missing and the read below
    // never happens.
    if (!folders.contains(argv[i]) || i + 1 == argc) return false;
    *folders.at(argv[i]) = argv[i + 1];
  }
  return !options.source.empty() && !options.output.empty() && !options.cache.empty();
}

}  // namespace

// Exits with 0 on success, 1 when packing throws and 2 on wrong usage.
int main(int argc, char** argv) try {
  if (argc == 2 && argv[1] == std::string_view("--help")) {
    fmt::print("{}", kUsage);
    return 0;
  }
  vorqa::pack::PackOptions options{.key = kBuildBundleKey};
  if (!ReadOptions(argc, argv, options)) {
    fmt::print(stderr, "{}", kUsage);
    return 2;
  }
  vorqa::pack::Pack(options);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "The content cannot be packed:\n{}\n", error.what());
  return 1;
}
