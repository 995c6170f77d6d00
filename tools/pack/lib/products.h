#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/assets/archive.h"
#include "pack/lib/sources.h"

namespace vorqa::pack {

/// One finished asset, and where it goes.
struct Product : ArchiveFile {
  enum class Kind {
    Package,     ///< In a bundle, under its package path.
    Standalone,  ///< In a bundle that is loaded by itself, under a path of that bundle's own.
    BuiltIn,
    PlainFile,
  };

  Kind kind = Kind::Package;
  std::string bundle;  ///< As "card.ab"; empty when it is in none.
  std::string source;  ///< The file that it was made from.
  /// For a template: the assets that it names.
  std::vector<const Product*> needs;
};

/// Converts every source, and checks the results against each other.
std::vector<Product> MakeProducts(const Sources& sources, const Cache& cache);

}  // namespace vorqa::pack
