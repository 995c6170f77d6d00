/*
 * Packs files into a zip archive in memory, reads such archives back, and encrypts or decrypts a
 * whole text with an authentication tag. WriteArchive lets libzip write to a growing buffer and
 * copies the result out; ArchiveReader lists the entries first and reads each on request. Seal and
 * Unseal share Transform, which works in place on a string that already has room for header, text
 * and tag. Much of the care here goes to who owns a libzip source, because that changes when a
 * call succeeds.
 */
#include "engine/assets/archive.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <zip.h>

#include <fmt/format.h>

#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/core/log.h"

namespace vorqa::engine {
namespace {

constexpr std::string_view kSignature = "SPAB";
constexpr std::size_t kKeySize = 16;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
// A text of 100 bytes makes a sealed file of 132: 4 for the signature, 12 for the nonce, the text,
// and 16 for the tag.
constexpr std::size_t kHeaderSize = kSignature.size() + kNonceSize;
// A DOS date holds the years since 1980 from bit 9, the month from bit 5 and the day below: 0, 1
// and 1 give 0x21. Being fixed, it keeps the clock out of the archive's bytes.
constexpr zip_uint16_t kFirstDosDate = 0x21;  // 1980-01-01

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

void Require(bool condition, const char* reason) {
  if (!condition) throw std::runtime_error(reason);
}

/// Our reason, then libzip's, which is asked for only on failure.
template <typename LibzipReason>
void Require(bool condition, const char* reason, LibzipReason libzipReason) {
  if (!condition) throw std::runtime_error(fmt::format("{} ({})", reason, libzipReason()));
}

/// Holds what libzip says when it fails to open an archive.
class ZipError {
 public:
  ZipError() { zip_error_init(&error_); }
  explicit ZipError(int code) { zip_error_init_with_code(&error_, code); }
  ZipError(const ZipError&) = delete;
  ~ZipError() { zip_error_fini(&error_); }

  zip_error_t* get() { return &error_; }
  std::string What() { return zip_error_strerror(&error_); }

 private:
  zip_error_t error_;
};

/// libzip 1.7 fills two static tables on its first opening of an archive, without a lock. A thread
/// that sees them half filled takes a writable buffer for read-only and refuses to make an archive.
/// So the first opening in the process happens here, once, before any other thread's. Should it
/// fail, those threads may fail too, so the log says why.
void PrepareLibzip() {
  // The language runs a static's initialiser once and makes other threads wait for it. A failure
  // is not tried again.
  [[maybe_unused]] static const bool prepared = [] {
    ZipError error;
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, error.get());
    if (zip_t* archive =
            source ? zip_open_from_source(source, ZIP_TRUNCATE, error.get()) : nullptr) {
      // The opened archive has taken over the source, so discarding it frees both.
      zip_discard(archive);
      return true;
    }
    // Opening failed, so the source still belongs to this function; it may be null, which
    // zip_source_free accepts.
    zip_source_free(source);
    LogWarning("Cannot prepare libzip for several threads: the first archive cannot be made ({})",
               error.What());
    return false;
  }();
}

unsigned char* Bytes(char* text) { return reinterpret_cast<unsigned char*>(text); }

/// Runs the cipher in place over the text of a whole sealed file, whose nonce is set.
Cipher Transform(std::string& file, std::string_view key, bool encrypt) {
  // The cipher reads 16 bytes from the key's pointer without knowing its length, so a shorter key
  // would be read past its end.
  Require(key.size() == kKeySize, "the bundle key is not set, or is not 16 characters long");
  Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  unsigned char* text = Bytes(file.data() + kHeaderSize);
  // Would wrap for a file shorter than header and tag; Seal builds one that is long enough and
  // Unseal checks the size first.
  int size = file.size() - kHeaderSize - kTagSize;
  // GCM gives out as many bytes as it takes in, which is why input and output can be the same
  // memory. Its default nonce length is 12 bytes, so none is set.
  Require(cipher &&
              EVP_CipherInit_ex(cipher.get(), EVP_aes_128_gcm(), nullptr,
                                reinterpret_cast<const unsigned char*>(key.data()),
                                Bytes(file.data() + kSignature.size()), encrypt) &&
              EVP_CipherUpdate(cipher.get(), text, &size, text, size),
          "the cipher failed");
  return cipher;
}

// GCM has no bytes left over, so `rest` stays unused. When decrypting, the result says whether the
// tag matched, and the tag must be set before this call.
bool Finish(const Cipher& cipher) {
  unsigned char rest[EVP_MAX_BLOCK_LENGTH];
  int size = 0;
  return EVP_CipherFinal_ex(cipher.get(), rest, &size) > 0;
}

/// Pictures and sounds are compressed already, and fonts would be slow to inflate at start-up.
bool IsWorthCompressing(std::string_view path) {
  return path.ends_with(".json") || path.ends_with(".prefab");
}

void AddFile(zip_t* archive, const ArchiveFile& file) {
  // The source refers to the file's bytes without copying them, so they must stay in place until
  // zip_close has written the archive.
  Source source(zip_source_buffer(archive, file.bytes.data(), file.bytes.size(), 0),
                zip_source_free);
  const zip_int64_t index = zip_file_add(archive, file.path.c_str(), source.get(), 0);
  Require(index >= 0, "a file cannot be added to the archive",
          [&] { return zip_strerror(archive); });
  // zip_file_add takes the source over only when it succeeds; until then the pointer frees it.
  source.release();
  const zip_int32_t method = IsWorthCompressing(file.path) ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
  // The size comes first because zip stores a comment's length in 16 bits; a longer note fails
  // here instead of being cut.
  Require(file.note.size() <= ZIP_UINT16_MAX &&
              zip_set_file_compression(archive, index, method, /*level=*/3) == 0 &&
              zip_file_set_dostime(archive, index, 0, kFirstDosDate, 0) == 0 &&
              zip_file_set_comment(archive, index, file.note.data(), file.note.size(), 0) == 0,
          "a file cannot be described in the archive", [&] { return zip_strerror(archive); });
}

std::string ReadWhole(zip_source_t* source) {
  zip_stat_t stat;
  Require(zip_source_stat(source, &stat) == 0 && zip_source_open(source) == 0,
          "the archive cannot be read back",
          [&] { return zip_error_strerror(zip_source_error(source)); });
  std::string bytes(stat.size, '\0');
  const zip_int64_t read = zip_source_read(source, bytes.data(), bytes.size());
  // A short read counts as a failure too, so a partial archive is never returned.
  Require(read == std::ssize(bytes), "the archive cannot be read back",
          [&] { return zip_error_strerror(zip_source_error(source)); });
  zip_source_close(source);
  return bytes;
}

}  // namespace

// Entries are written in the order of `files`, so the same bytes need the same order as well.
std::string WriteArchive(std::span<const ArchiveFile* const> files) {
  // libzip writes nothing for an archive without files: this is the bare end record.
  if (files.empty()) return "PK\5\6" + std::string(18, '\0');

  PrepareLibzip();
  ZipError error;
  const Source buffer(zip_source_buffer_create(nullptr, 0, 0, error.get()), zip_source_free);
  Require(buffer != nullptr, "the archive cannot be made", [&] { return error.What(); });
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
      zip_open_from_source(buffer.get(), ZIP_TRUNCATE, error.get()), zip_discard);
  Require(archive != nullptr, "the archive cannot be made", [&] { return error.What(); });
  // The archive took over the only reference to the buffer. This second one keeps the buffer alive
  // after zip_close, so that it can be read back, and lets both pointers free their share if
  // something throws.
  zip_source_keep(buffer.get());
  for (const ArchiveFile* file : files) AddFile(archive.get(), *file);
  Require(zip_close(archive.get()) == 0, "the archive cannot be written",
          [&] { return zip_strerror(archive.get()); });
  // A successful zip_close has freed the archive. A failed one has not, so the release must come
  // after the check.
  archive.release();
  return ReadWhole(buffer.get());
}

ArchiveReader::ArchiveReader(const std::filesystem::path& file) {
  PrepareLibzip();
  int code = ZIP_ER_OK;
  zip_ = zip_open(file.c_str(), ZIP_RDONLY, &code);
  Require(zip_, "it is no zip archive", [&] { return ZipError(code).What(); });
}

ArchiveReader::ArchiveReader(std::string_view bytes) {
  PrepareLibzip();
  ZipError error;
  // The bytes are not copied, and entries are read from them later.
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, error.get()),
                zip_source_free);
  Require(source != nullptr, "it holds no zip archive", [&] { return error.What(); });
  zip_ = zip_open_from_source(source.get(), ZIP_RDONLY, error.get());
  Require(zip_, "it holds no zip archive", [&] { return error.What(); });
  // From here zip_ owns the source, and the destructor frees both.
  source.release();
}

// Nothing is changed through zip_, so there is nothing to write back.
ArchiveReader::~ArchiveReader() { zip_discard(zip_); }

std::vector<ArchiveReader::Entry> ArchiveReader::Entries() const {
  std::vector<Entry> entries;
  for (zip_int64_t index = 0, count = zip_get_num_entries(zip_, 0); index < count; ++index) {
    zip_stat_t stat;
    Require(zip_stat_index(zip_, index, 0, &stat) == 0, "its directory is damaged",
            [&] { return zip_strerror(zip_); });
    const char* note = zip_file_get_comment(zip_, index, nullptr, ZIP_FL_ENC_RAW);
    entries.push_back({stat.name, note ? note : "", stat.index, stat.size, stat.crc});
  }
  return entries;
}

// The entry must come from this reader, since its index is what finds the file.
std::string ArchiveReader::Read(const Entry& entry) const {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
      zip_fopen_index(zip_, entry.index, 0), zip_fclose);
  std::string bytes(entry.size, '\0');
  char beyond;
  // The checksum is verified by the read that meets the end.
  if (!file)
    throw std::runtime_error(fmt::format("{} is damaged ({})", entry.path, zip_strerror(zip_)));
  // The second read asks for one byte past the stated size and must get none: 1 means that the
  // file is longer than the directory says, and -1 that it failed its check.
  if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
      zip_fread(file.get(), &beyond, 1) != 0) {
    throw std::runtime_error(
        fmt::format("{} is damaged ({})", entry.path, zip_file_strerror(file.get())));
  }
  return bytes;
}

std::string Seal(std::string_view plain, std::string_view key) {
  // The nonce is a keyed digest of the text: builds repeat, and two texts never share one.
  char digest[EVP_MAX_MD_SIZE];
  // The digest has 32 bytes, of which the first 12 become the nonce.
  Require(HMAC(EVP_sha256(), key.data(), key.size(),
               reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), Bytes(digest),
               nullptr),
          "the digest failed");
  std::string file(kSignature);
  // The zeros hold the tag's place, so Transform finds the final layout.
  file.append(digest, kNonceSize).append(plain).append(kTagSize, '\0');
  const Cipher cipher = Transform(file, key, /*encrypt=*/true);
  // The tag exists only after Finish, so the order of the two calls matters.
  Require(Finish(cipher) && EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, kTagSize,
                                                &file[file.size() - kTagSize]),
          "the cipher failed");
  return file;
}

std::string_view Unseal(std::string& sealed, std::string_view key) {
  // The smallest sealed file has 32 bytes and holds an empty text.
  Require(sealed.size() >= kHeaderSize + kTagSize && sealed.starts_with(kSignature),
          "it is no bundle");
  const Cipher cipher = Transform(sealed, key, /*encrypt=*/false);
  // The text is already decrypted in place when the tag is checked. After a mismatch `sealed` is
  // therefore changed, and cannot be tried with another key.
  Require(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, kTagSize,
                              &sealed[sealed.size() - kTagSize]) &&
              Finish(cipher),
          "it is cut, altered or sealed with another key");
  // The view points into `sealed`, which must outlive it unchanged.
  return std::string_view(sealed).substr(kHeaderSize, sealed.size() - kHeaderSize - kTagSize);
}

}  // namespace vorqa::engine
