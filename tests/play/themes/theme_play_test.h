#pragma once

#include <string>

#include "engine/draw/bitmap.h"
#include "play/table/table_test.h"
#include "support/loopback_server.h"

namespace vorqa::test {

/// Plays the game with its own themes, or with a catalogue of which a loopback server has the rest.
class ThemePlayTest : public TableTest {
 protected:
  // The colours of what the server has.
  static constexpr unsigned kPreview = 0x00ffff, kPicture = 0xff00ff, kAnimated = 0xffff00;

  /// From the next launch on, the game ships these catalogues. An empty one stays as it is.
  void ShipCatalogues(const std::vector<shell::ThemeBgConfig>& backgrounds,
                      const std::vector<shell::ThemeCardBackConfig>& backs = {},
                      const std::vector<shell::ThemeCardFaceConfig>& faces = {});
  static shell::ThemeBgConfig BuiltIn(int id) { return {.id = id, .isLocal = true}; }
  /// A background that the server has at "/<id>", with its preview at "/<id>s".
  shell::ThemeBgConfig Served(int id, bool animated = false);
  /// Keeps half of a served background back until the server is released.
  void Hold(const shell::ThemeBgConfig& background);
  static std::string Png(unsigned rgb);
  static std::string BackgroundFile(bool animated);

  /// Sits down, and waits for the first ads to load.
  void StartTable();
  void WatchAd();
  /// A pixel of the table that no card covers.
  static Pixel TablePixel();

  void OpenThemes();
  void CloseThemes();
  /// The cell of a catalogue key on the current tab; null when none shows it.
  static Node* Cell(int key);
  /// The marks that the cell shows, such as "check" or "download ad".
  static std::string Marks(int key);
  [[nodiscard]] bool AwaitPreview(int key);
  void TapCell(int key);

  static bool IsUnlocked(int id) { return User().IsAdRewardBgUnlock(id); }

  LoopbackServer server;
};

}  // namespace vorqa::test
