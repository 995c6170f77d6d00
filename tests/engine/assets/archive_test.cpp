/*
 * Checks that ArchiveReader throws for bytes and for a path without a usable archive, and that the
 * message gives its own words first and libzip's in brackets.
 */
#include "engine/assets/archive.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace vorqa::test {
namespace {

using engine::ArchiveReader;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(Archive, RefusalsCarryLibzipsReasonAfterOurs) {
  // PK\3\4 is how a zip entry begins, but the directory at the end is missing.
  EXPECT_THAT([] { ArchiveReader(std::string_view("PK\3\4 and then nothing of a zip archive")); },
              ThrowsMessage<std::runtime_error>(HasSubstr("it holds no zip archive (Not a zip")));
  EXPECT_THAT([] { ArchiveReader(std::filesystem::path("/nowhere/bundle.ab")); },
              ThrowsMessage<std::runtime_error>(HasSubstr("it is no zip archive (No such file")));
}

}  // namespace
}  // namespace vorqa::test
