/*
 * Reads content files by their path below the content folder and keeps conversion results on disk
 * for later builds.
 */
#include "pack/lib/sources.h"

#include <nlohmann/json.hpp>

#include "engine/net/md5.h"

namespace vorqa::pack {

// From "card/a.svg", "../_p/b.svg" gives "_p/b.svg"; a leading slash starts at the content folder
// instead.
std::string Sources::Resolve(std::string_view from, std::string_view reference) {
  if (reference.starts_with('/')) return fs::path(reference.substr(1)).lexically_normal();
  return (fs::path(from).parent_path() / reference).lexically_normal();
}

std::string Sources::Read(std::string_view path) const {
  // The list is sorted, as binary_search needs; a path that leads out of the folder is not in it.
  if (!std::binary_search(files_.begin(), files_.end(), path)) Fail("there is no file {}", path);
  return ReadFile(root_ / path);
}

Json Sources::ReadObject(std::string_view path) const try {
  Json json = Json::parse(Read(path), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  if (!json.is_object()) Fail("{} is not a JSON object", path);
  return json;
} catch (const Json::parse_error& error) {
  Fail("{} is not JSON: {}", path, error.what());
}

std::string Cache::Get(std::string_view input, const std::function<std::string()>& convert) const {
  const fs::path file = folder_ / Md5Hex(input);
  if (fs::exists(file)) return ReadFile(file);
  // A throw here stores nothing, so the next build tries again.
  std::string result = convert();
  WriteFile(file, result);
  return result;
}

}  // namespace vorqa::pack
