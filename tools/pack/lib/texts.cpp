/*
 * Checks language tables against one another and against the fonts that draw them, and finds
 * installed font files. CheckTables parses the tables, gathers the union of their keys, then
 * collects missing keys and missing glyphs in one list, so that one failure reports them together.
 * An unreadable table or font ends the check at once.
 */
#include "pack/lib/texts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/ui/text/utf8.h"

namespace vorqa::pack {
namespace {

using engine::ArchiveFile;
using Table = std::map<std::string, std::string>;
using Glyphs = std::set<char32_t>;

constexpr std::string_view kFallbackFont = "font/fallback.ttf";

Glyphs GlyphsOf(const ArchiveFile& font) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) Fail("FreeType does not start");
  // Releasing the library also releases its faces, so the face opened below needs no owner.
  const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library,
                                                                           FT_Done_FreeType);
  FT_Face face = nullptr;
  const auto* bytes = reinterpret_cast<const FT_Byte*>(font.bytes.data());
  if (FT_New_Memory_Face(library, bytes, font.bytes.size(), 0, &face) != 0) {
    Fail("{}: it is no font", font.path);
  }
  Glyphs glyphs;
  FT_UInt index = 0;
  // Glyph index 0, not character code 0, marks the end of the character map.
  for (auto code = FT_Get_First_Char(face, &index); index != 0;
       code = FT_Get_Next_Char(face, code, &index)) {
    glyphs.insert(code);
  }
  return glyphs;
}

Table ParseTable(const ArchiveFile& file) try {
  return nlohmann::json::parse(file.bytes).get<Table>();
} catch (const nlohmann::json::exception& error) {
  Fail("{}: it is no object of texts: {}", file.path, error.what());
}

void FindMissingGlyphs(const std::map<std::string, Table>& tables,
                       std::span<const ArchiveFile* const> fonts,
                       std::vector<std::string>& problems) {
  std::map<std::string_view, Glyphs> glyphs;
  for (const ArchiveFile* font : fonts) glyphs[font->path] = GlyphsOf(*font);
  // Without a fallback among the fonts this is an empty set, and each font must cover the texts
  // alone. The entry is then erased, or the fallback would be checked as a font of its own.
  const Glyphs fallback = std::move(glyphs[kFallbackFont]);
  glyphs.erase(kFallbackFont);

  for (const auto& [path, table] : tables) {
    for (const auto& [key, text] : table) {
      for (const char32_t code : DecodeUtf8(text)) {
        // Line breaks need no glyph.
        if (code == '\n' || fallback.contains(code)) continue;
        for (const auto& [font, own] : glyphs) {
          if (own.contains(code)) continue;
          problems.push_back(fmt::format("{}: \"{}\" needs U+{:04X}, which {} lacks", path, key,
                                         static_cast<unsigned>(code), font));
        }
      }
    }
  }
}

}  // namespace

fs::path FindInstalledFont(const std::string& fileName) {
  const char* configured = std::getenv("XDG_DATA_DIRS");
  std::istringstream folders(
      fmt::format("{}:/usr/local/share:/usr/share", configured ? configured : ""));
  for (std::string folder; std::getline(folders, folder, ':');) {
    // With the variable unset, the list starts with an empty entry, which would otherwise search
    // "fonts" under the working directory.
    if (folder.empty()) continue;
    const fs::path fonts = fs::path(folder) / "fonts";
    for (const fs::path file : FilesBelow(fonts)) {
      if (file.filename() == fileName) return fonts / file;
    }
  }
  Fail("the font {} is not installed (see packages.txt)", fileName);
}

std::set<std::string> CheckTables(std::span<const ArchiveFile* const> files,
                                  std::span<const ArchiveFile* const> fonts) {
  std::map<std::string, Table> tables;
  std::set<std::string> keys;
  for (const ArchiveFile* file : files) {
    for (const auto& [key, text] : tables[file->path] = ParseTable(*file)) keys.insert(key);
  }

  std::vector<std::string> problems;
  for (const auto& [path, table] : tables) {
    // No language is the reference: if one table has a and b and another b and c, the first is
    // reported for c and the second for a.
    for (const std::string& key : keys) {
      if (!table.contains(key)) problems.push_back(fmt::format("{}: it lacks \"{}\"", path, key));
    }
  }
  FindMissingGlyphs(tables, fonts, problems);
  // The texts go in as an argument because keys may contain braces.
  if (!problems.empty()) Fail("{}", fmt::join(problems, "\n"));
  return keys;
}

}  // namespace vorqa::pack
