/*
 * Builds the settings by laying up to two JSON files over an empty object, the shipped one first
 * so that the other's values win. Each file is checked against what has been merged before it, and
 * the lookups then read the result, which no longer changes.
 */
#include "engine/device/deployment.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/files.h"

namespace vorqa::engine {
namespace {

/// A text, or a list or an object of texts.
bool IsSetting(const Json& value) {
  // Texts may be nested one level deep only; numbers, booleans and null fail, while an empty list
  // or object passes.
  return value.is_string() ||
         (value.is_structured() && std::ranges::all_of(value, &Json::is_string));
}

/// `known` has the shipped settings, which say what type each has.
void Check(const Json& settings, const Json& known) {
  // With `known` empty, as for the first file laid, any name is accepted without a warning and
  // only the content is checked.
  if (!settings.is_object()) throw std::runtime_error("they must be one JSON object");
  for (const auto& [name, value] : settings.items()) {
    const auto shipped = known.find(name);
    if (shipped != known.end() && shipped->type() != value.type()) {
      throw std::runtime_error(fmt::format("\"{}\" must be a JSON {}", name, shipped->type_name()));
    }
    if (!IsSetting(value)) throw std::runtime_error(fmt::format("\"{}\" must hold text", name));
    // An unknown name is still merged.
    if (!known.empty() && shipped == known.end()) LogWarning("Unknown setting \"{}\"", name);
  }
}

void Overlay(Json& settings, const std::filesystem::path& file) {
  try {
    const Json read = Json::parse(ReadFile(file));
    // Checked before merging, so a rejected file changes nothing.
    Check(read, settings);
    // Objects merge entry by entry: {"a": {"x": "1"}} under {"a": {"y": "2"}} keeps both. Texts
    // and lists are replaced whole.
    settings.update(read, /*merge_objects=*/true);
  } catch (const std::exception& failure) {
    throw std::runtime_error(fmt::format("The deployment settings in {} cannot be used: {}",
                                         file.string(), failure.what()));
  }
}

std::string TextOf(const Json& object, const std::string& name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

Deployment::Deployment() : settings_(std::make_unique<Json>(Json::object())) {
  const RuntimeOptions& options = Runtime::Current().options();
  const std::filesystem::path shipped = options.contentDir / "deployment.json";
  if (std::filesystem::exists(shipped)) Overlay(*settings_, shipped);
  if (!options.deploymentFile.empty()) Overlay(*settings_, options.deploymentFile);
}

Deployment::~Deployment() = default;

std::string Deployment::Text(const std::string& name) const { return TextOf(*settings_, name); }

std::string Deployment::Text(const std::string& name, const std::string& key) const {
  const auto found = settings_->find(name);
  // If the setting is a text or a list, find matches nothing in it and the result is empty too.
  return found == settings_->end() ? std::string() : TextOf(*found, key);
}

std::vector<std::string> Deployment::List(const std::string& name) const {
  const auto found = settings_->find(name);
  if (found == settings_->end() || !found->is_array()) return {};
  // Cannot meet an element of another type, since Check lets only lists of texts through.
  return found->get<std::vector<std::string>>();
}

}  // namespace vorqa::engine
