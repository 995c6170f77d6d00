/*
 * Packs a source folder into sealed bundles, a built-in archive and plain files, and rewrites only
 * what differs. Pack compares a digest of all input with the stamp of the last build and stops if
 * nothing has changed. Otherwise the outputs are assembled in memory by jobs, the catalogue is
 * added once the bundle sizes are known, and the stamp brings the folder up to date. RewriteBundle
 * stands apart from this and edits a single bundle.
 */
#include "pack/lib/pack.h"

#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/content_layout.h"
#include "engine/net/md5.h"
#include "pack/lib/products.h"

namespace vorqa::pack {
namespace {

using namespace content_layout;
using Kind = Product::Kind;
using Bundles = std::map<std::string, std::vector<const Product*>>;
/// Bytes by their path below the output folder.
using Outputs = std::map<std::string, std::string>;

constexpr std::string_view kManifestBundle = kBundleFolder;
constexpr std::string_view kStampFile = ".stamp";
constexpr int kLocalBundleType = 0;

std::string InBundleFolder(std::string_view name) { return fs::path(kBundleFolder) / name; }

/// Start-up and the loading screen need these before any bundle is open.
bool IsAlsoBuiltIn(const Product& product) {
  // Compares the direct parent only: "config/a" is built in as well, "config/x/a" is not.
  const fs::path folder = fs::path(product.path).parent_path();
  return product.kind == Kind::Package &&
         (folder == "config" || folder == "language" || folder == "font");
}

void AddWithNeeds(const Product& product, std::map<std::string, const Product*>& byPath) {
  // emplace keeps the first product under a path. Meeting the same one again is normal, as several
  // may need it; a different one would be lost from the archive, so that fails.
  const auto [found, added] = byPath.emplace(product.path, &product);
  if (found->second != &product) {
    Fail("{} and {} are both built in as {}", found->second->source, product.source, product.path);
  }
  // Stops at products already taken, which also ends the recursion when two need each other.
  if (!added) return;
  for (const Product* need : product.needs) AddWithNeeds(*need, byPath);
}

std::string BuiltInArchive(const std::vector<Product>& products) {
  std::map<std::string, const Product*> byPath;
  for (const Product& product : products) {
    if (product.kind == Kind::BuiltIn || IsAlsoBuiltIn(product)) AddWithNeeds(product, byPath);
  }
  // The map yields the files sorted by path, so the archive does not depend on the order of the
  // products.
  std::vector<const ArchiveFile*> files;
  for (const auto& [path, product] : byPath) files.push_back(product);
  return WriteArchive(files);
}

void AddDependencies(const Bundles& bundles, const std::string& name,
                     std::set<std::string>& found) {
  for (const Product* product : bundles.at(name)) {
    for (const Product* need : product->needs) {
      // Recurses only on a bundle's first sighting, so circular needs come to an end. If A needs B
      // and B needs A, starting from A finds both, and the caller then removes A.
      if (need->kind == Kind::Package && found.insert(need->bundle).second) {
        AddDependencies(bundles, need->bundle, found);
      }
    }
  }
}

std::string SealText(std::string_view path, const Json& json, std::string_view key) {
  const ArchiveFile file{std::string(path), json.dump()};
  return Seal(WriteArchive(std::array{&file}), key);
}

/// The manifest, the asset map and the information table. Standalone bundles are in none of them:
/// their paths are not unique, and the game asks for them by file.
void AddCatalogue(const Bundles& bundles, std::string_view key, Outputs& outputs) {
  Json manifest = Json::object(), assetMap = Json::object(), information = Json::object();
  for (const auto& [name, products] : bundles) {
    // The first product speaks for the whole bundle, so a bundle must not mix packages with other
    // kinds.
    if (products.front()->kind != Kind::Package) continue;
    std::set<std::string> dependencies;
    AddDependencies(bundles, name, dependencies);
    // A bundle finds itself when its products need one another or through a circle, and it must
    // not be listed as its own dependency.
    dependencies.erase(name);
    manifest[name] = dependencies;
    for (const Product* product : products) assetMap[name].push_back(product->path);
    // The size is that of the sealed bytes, so the jobs must have filled the outputs before this
    // runs.
    information[name] = {{"size", outputs.at(InBundleFolder(name)).size()},
                         {"abType", kLocalBundleType}};
  }
  outputs[InBundleFolder(kChannelNameFile)] = kManifestBundle;
  outputs[InBundleFolder(kManifestBundle)] = SealText(kManifestAsset, manifest, key);
  outputs[InBundleFolder(kAssetMapBundle)] = SealText(kAssetMapAsset, assetMap, key);
  outputs[InBundleFolder(kBundleInfoFile)] = information.dump();
}

Outputs Assemble(const std::vector<Product>& products, std::string_view key) {
  Outputs outputs;
  Bundles bundles;
  for (const Product& product : products) {
    if (product.kind == Kind::PlainFile) outputs[product.path] = product.bytes;
    if (!product.bundle.empty()) bundles[product.bundle].push_back(&product);
  }

  // References into a std::map stay valid while more entries are added. All entries are made
  // before the jobs run, and each job fills only its own string, so the jobs share no writes.
  std::string& builtIn = outputs[std::string(kBuiltInArchive)];
  std::vector<Job> jobs = {{"builtin", [&] { builtIn = BuiltInArchive(products); }}};
  for (const auto& [name, members] : bundles) {
    const std::vector<const ArchiveFile*> files(members.begin(), members.end());
    std::string& sealed = outputs[InBundleFolder(name)];
    // `files` is captured by value because it ends with this turn of the loop, before RunJobs
    // starts. `sealed` refers to the map's entry and outlives the job.
    jobs.push_back({name, [&sealed, files, key] { sealed = Seal(WriteArchive(files), key); }});
  }
  RunJobs(jobs);
  AddCatalogue(bundles, key, outputs);
  return outputs;
}

/// Changes whenever the file is written.
std::string Fingerprint(const fs::path& file) {
  return fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                     fs::last_write_time(file).time_since_epoch().count());
}

/// A digest of this program, the key and the state of every source.
std::string InputDigest(const PackOptions& options, const Sources& sources) {
  // The path leads to the running program on Linux, so a rebuilt packer counts as changed input
  // and forces a new build.
  std::string state = options.key + Fingerprint("/proc/self/exe");
  for (const std::string& file : sources.files()) state += Fingerprint(options.source / file);
  return Md5Hex(state);
}

/// The record of the last build: the digest of its input, then the files that it wrote.
class Stamp {
 public:
  explicit Stamp(fs::path folder) : folder_(std::move(folder)) {
    // Without a stamp the digest stays empty, which no MD5 text equals, so the first build goes
    // ahead.
    if (!fs::exists(folder_ / kStampFile)) return;
    std::istringstream lines(ReadFile(folder_ / kStampFile));
    std::getline(lines, digest_);
    for (std::string file; std::getline(lines, file);) files_.push_back(file);
  }

  bool IsCurrent(std::string_view digest) const {
    // The files are checked only for existence: a deleted output brings a rebuild, an edited one
    // does not.
    return digest == digest_ &&
           std::ranges::all_of(files_, [&](auto& file) { return fs::exists(folder_ / file); });
  }

  /// Writes the outputs that differ, and removes what the last build made and this one did not.
  void Replace(std::string digest, const Outputs& outputs) const {
    // Only files named in the last stamp are removed, so anything else in the folder stays.
    for (const std::string& file : files_) {
      if (!outputs.contains(file)) fs::remove(folder_ / file);
    }
    std::string record = std::move(digest);
    for (const auto& [file, bytes] : outputs) {
      const fs::path path = folder_ / file;
      // A file with the same bytes is left alone and keeps its write time.
      if (!fs::exists(path) || ReadFile(path) != bytes) WriteFile(path, bytes);
      record += '\n' + file;
    }
    // Written last: if a build with new input breaks off earlier, the old digest remains and the
    // next run builds again.
    WriteFile(folder_ / kStampFile, record);
  }

 private:
  fs::path folder_;
  std::string digest_;
  std::vector<std::string> files_;
};

}  // namespace

void Pack(const PackOptions& options) {
  if (!fs::is_directory(options.source)) Fail("{} is no folder", options.source.string());
  const Sources sources(options.source);
  const std::string digest = InputDigest(options, sources);
  const Stamp stamp(options.output);
  if (stamp.IsCurrent(digest)) return;
  stamp.Replace(digest, Assemble(MakeProducts(sources, Cache(options.cache)), options.key));
}

void RewriteBundle(const fs::path& bundle, std::string_view key,
                   const std::function<void(ArchiveFile&)>& change) {
  std::string sealed = ReadFile(bundle);
  const ArchiveReader archive(Unseal(sealed, key));
  // A deque, because `listed` keeps pointers to its elements; a vector would move them as it
  // grows.
  std::deque<ArchiveFile> files;
  std::vector<const ArchiveFile*> listed;
  for (const auto& entry : archive.Entries()) {
    change(files.emplace_back(entry.path, archive.Read(entry), entry.note));
    listed.push_back(&files.back());
  }
  // The bundle is replaced only after all entries have been read and changed, so an exception from
  // `change` leaves it as it was.
  ReplaceFile(bundle, Seal(WriteArchive(listed), key));
}

}  // namespace vorqa::pack
