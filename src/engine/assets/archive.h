#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct zip;

// The file formats of bundles and built-in resources, shared with the content build. Everything
// here throws std::runtime_error when it fails.

namespace vorqa::engine {

/// One asset on its way into an archive.
struct ArchiveFile {
  std::string path;
  std::string bytes;
  /// The entry's comment: a picture's density, or the assets that a template names, one a line.
  std::string note;
};

/// The zip archive of the files. The same files always give the same bytes.
std::string WriteArchive(std::span<const ArchiveFile* const> files);

/// An open zip archive, whose entries are read one at a time.
class ArchiveReader {
 public:
  /// What the archive's directory says about one file.
  struct Entry {
    std::string path;
    std::string note;
    std::uint64_t index = 0;
    std::uint64_t size = 0;
    std::uint32_t checksum = 0;
  };

  explicit ArchiveReader(const std::filesystem::path& file);
  /// The bytes must outlive the reader.
  explicit ArchiveReader(std::string_view bytes);
  ArchiveReader(const ArchiveReader&) = delete;
  ~ArchiveReader();

  std::vector<Entry> Entries() const;
  std::string Read(const Entry& entry) const;

 private:
  zip* zip_ = nullptr;
};

/// Encrypts with AES-128-GCM under a key of 16 bytes: a signature, the nonce, the text, the tag.
std::string Seal(std::string_view plain, std::string_view key);

/// Decrypts in place and returns the part of `sealed` that holds the plain text.
std::string_view Unseal(std::string& sealed, std::string_view key);

}  // namespace vorqa::engine
