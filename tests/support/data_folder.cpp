/*
 * Takes a snapshot of a data folder as two maps, one of preference values and one of file
 * contents, and compares snapshots by name.
 */
#include "support/data_folder.h"

#include "engine/storage/files.h"
#include "engine/storage/preference_file.h"

namespace vorqa::test {

namespace fs = std::filesystem;

namespace {

template <class Map>
void AddDifferences(const Map& one, const Map& other, std::vector<std::string>& names) {
  // A name that is missing from one map shows only from the other side, hence two loops: {a:1,
  // b:2} against {b:3, c:4} gives a, b and c, with b listed once.
  for (const auto& [name, value] : one) {
    if (!other.contains(name) || other.at(name) != value) names.push_back(name);
  }
  for (const auto& [name, value] : other) {
    if (!one.contains(name)) names.push_back(name);
  }
}

}  // namespace

DataFolder::DataFolder(const fs::path& folder)
    : values(PreferenceFile(folder / "prefs.db").Load()) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder);
    // Preferences are compared by value, so the bytes of their own files stay out.
    const bool isPreferences = name == "prefs.db" || name.starts_with("prefs.db-");
    if (entry.is_regular_file() && !isPreferences) files[name] = ReadFile(entry.path());
  }
}

std::vector<std::string> DataFolder::Differences(const DataFolder& other) const {
  std::vector<std::string> names;
  AddDifferences(values, other.values, names);
  AddDifferences(files, other.files, names);
  return names;
}

void CopyFolder(const fs::path& from, const fs::path& to) {
  // Otherwise files that exist only in `to` would survive, and shared ones would make the copy
  // fail.
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

}  // namespace vorqa::test
