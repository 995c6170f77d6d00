/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it at the end.
 */
#include "drive/desktop/temp_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace vorqa::drive {

TempDir::TempDir() {
  std::string pattern = std::filesystem::temp_directory_path() / "spider-test-XXXXXX";
  // Replaces the X letters in place, so `pattern` then holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // With an error code this does not throw on file errors, as a destructor must not.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace vorqa::drive
