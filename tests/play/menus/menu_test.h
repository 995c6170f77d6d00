#pragma once

#include <initializer_list>

#include "framework/ui/ui_kit.h"
#include "play/sound_recorder.h"
#include "play/table/table_test.h"
#include "shell/tables/panel_res.h"
#include "support/game/game_test.h"

namespace vorqa::test {

namespace PanelRes = shell::PanelRes;

/// A test that works the menus from the table.
class MenuTest : public TableTest {
 protected:
  /// Presses each button in turn, and waits for the panel that it opens or closes.
  void Press(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) {
      game->Press(button);
      game->Wait(0.4);
    }
  }

  /// Presses them, and waits for the deal that the last one starts.
  void PressAndSettle(std::initializer_list<std::string_view> buttons) {
    Press(buttons);
    game->Settle();
  }

  /// The open panels other than the two bars.
  std::vector<std::string> Dialogs() const {
    std::vector<std::string> panels = game->State().panels;
    std::erase(panels, PanelRes::TOP_MENU);
    std::erase(panels, PanelRes::GAME_MENU);
    return panels;
  }

  /// Whether the node at that path in an open panel is shown.
  static bool Shows(std::string_view panel, std::string_view path) {
    return UIKit::GetPanel(panel)->node()->FindBelow(path)->IsActive();
  }
};

}  // namespace vorqa::test
