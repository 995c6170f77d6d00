/*
 * Plans a product for each asset that the sources yield, has RunJobs make the bytes, and then ties
 * templates to the assets they name. Planning runs on one thread and settles paths, bundles and
 * indices, while the conversions wait in jobs. Linking comes last because it stores pointers to
 * products. Those lead into the returned vector: it may be moved, but after copying or growing it
 * they no longer point at its elements.
 */
#include "pack/lib/products.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/content_layout.h"
#include "pack/lib/pictures.h"
#include "pack/lib/sounds.h"
#include "pack/lib/templates.h"
#include "pack/lib/texts.h"

namespace vorqa::pack {
namespace {

using Kind = Product::Kind;

/// Pieces, hidden files and whatever lies beside the top folders make nothing.
bool IsShipped(const fs::path& source) {
  return source.has_parent_path() && std::ranges::none_of(source, [](const std::string& part) {
           return part.starts_with('_') || part.starts_with('.');
         });
}

/// Removes the first folder from a path and returns it.
std::string TakeFolder(std::string& path) {
  const auto slash = path.find('/');
  if (slash == path.npos) Fail("standalone/{} is not in a bundle's folder", path);
  std::string folder = path.substr(0, slash);
  path.erase(0, slash + 1);
  return folder;
}

/// An empty product for the place `path` below the content folder.
Product Place(const std::string& path, const std::string& source) {
  // "standalone/Foo/a.png" becomes "a.png" in foo.ab, while "card/a.png" keeps its whole path in
  // card.ab. What lies in "builtin" or "files" loses that folder and gets no bundle.
  Product product{{.path = path}};
  product.source = source;
  std::string folder = TakeFolder(product.path);
  if (folder == "builtin" || folder == "files") {
    product.kind = folder == "builtin" ? Kind::BuiltIn : Kind::PlainFile;
    return product;
  }
  if (folder == "standalone") {
    product.kind = Kind::Standalone;
    folder = TakeFolder(product.path);
  } else {
    product.path = path;
  }
  std::ranges::transform(folder, folder.begin(), [](unsigned char c) { return std::tolower(c); });
  product.bundle = folder.append(content_layout::kBundleSuffix);
  return product;
}

/// Plans the conversion of each source, runs them all, and links the results.
class Factory {
 public:
  Factory(const Sources& sources, const Cache& cache)
      : sources_(sources), cache_(cache), expander_(sources) {}

  std::vector<Product> Run() && {
    for (const std::string& source : sources_.files()) {
      if (IsShipped(source)) Plan(source);
    }
    // The checks below read the finished bytes and templates, so all jobs must have ended.
    RunJobs(jobs_);
    const std::set<std::string> textKeys = CheckTables(Below("language/"), Below("font/"));
    for (const auto& [index, expanded] : templates_) Link(products_[index], expanded, textKeys);
    return std::move(products_);
  }

 private:
  // The endings are tested from special to general: a family or font list would otherwise be
  // copied as plain JSON.
  void Plan(const std::string& source) {
    const auto as = [&](const char* ending) { return fs::path(source).replace_extension(ending); };
    if (source.ends_with(".pictures.json")) {
      PlanFamily(source);
    } else if (source.ends_with(".fonts.json")) {
      PlanFonts(source);
    } else if (source.ends_with(".svg")) {
      PlanPicture(as(".png"), source, source, {});
    } else if (source.ends_with(".sox")) {
      Add(as(".mp3"), source, [this](Product& sound) {
        sound.bytes = Synthesise(sources_.Read(sound.source), cache_);
      });
    } else if (source.ends_with(".prefab")) {
      // products_.size() is the index that Add is about to give. Making the map entry now means
      // that jobs on other threads need not insert, and a map's entries stay put as it grows.
      Add(source, source, [this, &expanded = templates_[products_.size()]](Product& prefab) {
        expanded = expander_.Expand(prefab.source);
        prefab.bytes = expanded.json;
      });
    } else {
      Add(source, source, [this](Product& copy) { Copy(copy); });
    }
  }

  // In card/a.pictures.json, "gold.png" with "svg": "_coin.svg" and "count": 3 makes card/gold.png
  // from card/_coin.svg, with 3 wherever that says {{count}}.
  void PlanFamily(const std::string& source) {
    const Json family = sources_.ReadObject(source);
    for (const auto& [name, member] : family.items()) {
      Placeholders values;
      for (const auto& [key, value] : member.items()) {
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
      }
      if (!values.contains("svg")) Fail("{}: {} names no \"svg\"", source, name);
      PlanPicture(Sources::Resolve(source, name), fmt::format("{}: {}", source, name),
                  Sources::Resolve(source, values["svg"]), values);
    }
  }

  void PlanPicture(const std::string& path, const std::string& source, const std::string& svg,
                   const Placeholders& values) {
    // The path and the values are captured as copies, since the caller's are gone when the job
    // runs.
    Add(path, source, [this, svg, values](Product& product) {
      Picture picture = Rasterise(ExpandSvg(sources_, svg, values), cache_);
      product.bytes = std::move(picture.bytes);
      product.note = fmt::to_string(picture.density);
    });
  }

  void PlanFonts(const std::string& source) {
    const Json fonts = sources_.ReadObject(source);
    for (const auto& [name, installed] : fonts.items()) {
      Add(Sources::Resolve(source, name), source, [file = installed](Product& font) {
        font.bytes = ReadFile(FindInstalledFont(file.get<std::string>()));
      });
    }
  }

  void Copy(Product& product) const {
    product.bytes = sources_.Read(product.source);
    // Parsed just to fail on malformed JSON; the bytes stay as they are. Comments count as an
    // error here, unlike in ReadObject.
    if (product.path.ends_with(".json")) std::ignore = nlohmann::json::parse(product.bytes);
  }

  void Add(const std::string& path, const std::string& source, std::function<void(Product&)> make) {
    // Compares whole output paths, so that a.svg and a.png side by side fail, as both make a.png.
    if (!places_.insert(path).second) Fail("{}: another source makes {} too", source, path);
    // The job holds an index because products_ may still grow and move its elements. It must be
    // taken before push_back, when size() is the new product's place.
    jobs_.push_back({source, [this, make, index = products_.size()] { make(products_[index]); }});
    products_.push_back(Place(path, source));
    // Paths may repeat here, as two standalone bundles can both hold an a.png.
    byPath_.emplace(products_.back().path, products_.size() - 1);
  }

  std::vector<const ArchiveFile*> Below(std::string_view folder) const {
    std::vector<const ArchiveFile*> files;
    for (const Product& product : products_) {
      // Standalone bundles have paths of their own, so a "font/" in one does not count.
      if (product.kind == Kind::Package && product.path.starts_with(folder)) {
        files.push_back(&product);
      }
    }
    return files;
  }

  /// The asset that a template means by a path: that of its own bundle before any other.
  const Product* Named(const Product& prefab, const std::string& path) const {
    const Product* named = nullptr;
    for (auto [it, end] = byPath_.equal_range(path); it != end; ++it) {
      const Product& candidate = products_[it->second];
      if (candidate.kind == Kind::PlainFile) continue;
      // The first candidate stands until one from the template's own bundle replaces it; with
      // none, an asset from elsewhere serves.
      if (!named || candidate.bundle == prefab.bundle) named = &candidate;
    }
    return named;
  }

  void Link(Product& prefab, const ExpandedTemplate& expanded,
            const std::set<std::string>& textKeys) const {
    for (const std::string& text : expanded.strings) {
      // A string that names no asset is ordinary text and is passed over.
      if (const Product* named = Named(prefab, text)) {
        prefab.needs.push_back(named);
        prefab.note += text + '\n';
      }
    }
    for (const std::string& key : expanded.textKeys) {
      if (!textKeys.contains(key)) Fail("{}: the language tables lack \"{}\"", prefab.source, key);
    }
  }

  const Sources& sources_;
  const Cache& cache_;
  const TemplateExpander expander_;
  std::vector<Product> products_;
  std::vector<Job> jobs_;
  std::set<std::string> places_;
  std::multimap<std::string, std::size_t> byPath_;     // indices of products_
  std::map<std::size_t, ExpandedTemplate> templates_;  // by index of products_
};

}  // namespace

std::vector<Product> MakeProducts(const Sources& sources, const Cache& cache) {
  return Factory(sources, cache).Run();
}

}  // namespace vorqa::pack
