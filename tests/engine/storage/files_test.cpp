/*
 * Checks replacing and reading whole files, and which names count as plain, in a temporary folder
 * and with a disk made to seem full.
 */
#include "engine/storage/files.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/full_disk.h"

namespace vorqa::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(Files, ReplaceMakesTheFolderAndReplacesAReadOnlyFile) {
  const TempDir temp;
  const fs::path file = temp.path() / "a/b/file";
  // Large, and made of nul bytes, at which C string handling would stop.
  const std::string bytes(200'000, '\0');

  ReplaceFile(file, "first");
  fs::permissions(file, fs::perms::owner_read);
  ReplaceFile(file, bytes);

  EXPECT_EQ(ReadFile(file), bytes);
}

TEST(Files, AFailedReplaceKeepsTheOldFileAndLeavesNothingBehind) {
  const TempDir temp;
  const fs::path file = temp.path() / "file";
  ReplaceFile(file, "old");
  {
    const FullDisk full(100);
    EXPECT_THROW(ReplaceFile(file, std::string(1000, 'x')), std::system_error);
  }
  EXPECT_EQ(ReadFile(file), "old");
  // The one entry is the file itself, so no half-written helper file remains.
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), {}), 1);
}

TEST(Files, AFailedReadNamesTheFile) {
  const TempDir temp;
  // A folder exists but cannot be read as a file, so it fails at another point than a missing
  // path.
  for (const fs::path& path : {temp.path() / "missing", temp.path()}) {
    EXPECT_THAT([&] { ReadFile(path); }, ThrowsMessage<std::system_error>(HasSubstr(path)));
  }
}

TEST(Files, APlainNameCannotLeaveItsFolder) {
  using namespace std::string_view_literals;
  for (const auto name : {"a", "levels_1.0.3.json", "a b"}) EXPECT_TRUE(IsPlainFileName(name));
  // The sv suffix keeps the full length; as a plain C string the last name would end at its nul
  // and pass as "a".
  for (const auto name : {""sv, "."sv, ".."sv, "a/b"sv, "/a"sv, "a\\b"sv, "a\nb"sv, "a\0b"sv}) {
    EXPECT_FALSE(IsPlainFileName(name)) << name;
  }
}

}  // namespace
}  // namespace vorqa::test
