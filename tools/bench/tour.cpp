/*
 * Takes one Player through the whole game in a fixed order of parts and names a stretch on the
 * frame meter before each activity, so that its frames are counted under that name. After each
 * part a full table is laid again, which gives the next part a known board and allows one more
 * reading of the draw calls. Several parts begin a stretch of the same name, as Collect and Win
 * do. A quick tour goes the same way with each counted loop cut to one round.
 */
#include "bench/tour.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bench/player.h"
#include "celebration/anim_config_utility.h"
#include "drive/lib/boards.h"
#include "drive/lib/table_play.h"
#include "shell/events/game_events.h"

namespace vorqa::bench {
namespace {

using namespace spider;

constexpr int kDeals = 10;
constexpr int kDrags = 5;
constexpr int kMapSwipes = 12;
/// The backgrounds that need no ad come first in the theme panel, an animated one among them.
constexpr int kFreeThemes = 6;

/// All four suits, with a run of twelve on the first pile and its Ace on the second.
PileMap FullTable() {
  // The ten piles hold 84 cards and the second string 20, which makes the 104 of two packs, 26 of
  // each suit. A change has to keep these sums.
  return drive::Board({"Ks-2s", "As", "Kh-2h", "Kd-2d", "Kc-2c", "Ks-8s | 7s-As", "Kh-8h | 7h-Ah",
                       "Ad Ah | Ac", "3d 2d | Ad", "3c 2c | Ac"},
                      "Kd-4d Kc-4c");
}

/// One player's way through the whole game.
class Tour {
 public:
  Tour(const std::filesystem::path& dataDir, bool quick) : player_(dataDir), quick_(quick) {}

  TourFigures Take() {
    player_.GiveConsent();
    // The wait comes before the first Begin, which keeps start-up out of the named stretches. If
    // no pile turns up, the tour goes on without a "first deal".
    if (player_.WaitUntil([] { return !drive::ReadPiles().empty(); })) meter_.Begin("first deal");
    player_.Settle();
    for (const auto part :
         {&Tour::Deal, &Tour::DragCards, &Tour::Collect, &Tour::GetHelp, &Tour::OpenPanels,
          &Tour::Celebrate, &Tour::Journey, &Tour::ChangeThemes}) {
      (this->*part)();
      // The board is drawn before the draw calls are read, so the figure is that of a full table
      // and not of the part that has just run.
      LayUntimed(FullTable());
      drawCalls_ = std::max(drawCalls_, meter_.DrawCalls());
    }
    player_.CheckForFailures();
    return {meter_.stretches(), drawCalls_};
  }

 private:
  // Gives 1 and not 0 in a quick tour, so that no loop, and no stretch begun inside one, is left
  // out.
  int Times(int usual) const { return quick_ ? 1 : usual; }

  /// Also draws the board once, so that the next activity does not wait for its pictures.
  void LayUntimed(const PileMap& board) {
    // Begun before the board is laid, or the work of laying it would count towards the stretch
    // that was running.
    meter_.Begin("");
    player_.Lay(board);
    player_.Step();
  }

  void Open(std::string name, std::string_view button) {
    // Begun before the press, so that the frames in which the panel opens are counted too.
    meter_.Begin(std::move(name));
    player_.Use(button);
  }

  void Leave() {
    meter_.Begin("closing panels and ads");
    player_.ReturnToTable();
  }

  void Deal() {
    for (int deal = 0; deal < Times(kDeals); ++deal) {
      Open("game menu", "btn_game");
      Open(kDeal, "btn_newDeal");
      if (player_.runtime().IsCovered()) player_.Press("btn_close");
      // Called directly and not through Leave, which would begin another stretch: these frames and
      // those of the stock tap belong to the deal.
      player_.ReturnToTable();
      player_.TapPile(Stock);
    }
  }

  void DragCards() {
    constexpr int kFramesRound = 120;
    constexpr float kRadius = 300;
    for (int drag = 0; drag < Times(kDrags); ++drag) {
      LayUntimed(FullTable());
      meter_.Begin(kDrag);
      const Vec2 start = drive::CardPoint(Table0, 12);
      player_.FingerDown(start);
      for (int frame = 1; frame <= kFramesRound; ++frame) {
        // The finger goes round a closed oval. With a radius of 300, frame 30 of 120 is at an
        // offset of (300, 150), frame 60 at (600, 0) and frame 120 back at the start.
        const float angle = 2 * std::numbers::pi_v<float> * frame / kFramesRound;
        player_.FingerMove(start + kRadius * Vec2(1 - std::cos(angle), std::sin(angle) / 2));
      }
      player_.FingerUp();
      player_.Settle();
    }
  }

  void Collect() {
    for (int type = 0; type < Times(table::kCollectTypeCount); ++type) {
      LayUntimed(FullTable());
      // Set for each round before the tap that sets off the flight. A quick tour sees type 0 only.
      drive::ChooseFlight(static_cast<table::CARD_COLLECT_ANI_TYPE>(type));
      meter_.Begin(kCollects);
      // The Ace of spades is the one card that the run from King to 2 lacks.
      player_.TapPile(Table1);
    }
  }

  void GetHelp() {
    meter_.Begin("hints and undo");
    player_.Use("btn_hint", 3);
    // A move has to come before the undo button, so that there is something to take back.
    player_.TapPile(Table1);
    player_.Use("btn_undo", 2);
    meter_.Begin("wand");
    Player::SendEvent<shell::UseMagicWandEvent>();
    player_.Settle();
  }

  void OpenPanels() {
    // Later buttons are pressed with the earlier panel still open, statistics after settings and
    // the daily challenge after the game menu, so the order matters.
    Open("settings", "btn_settings");
    Open("statistics", "btn_statistics");
    player_.Use("btn_close");
    Open("rules", "btn_howToPlay");
    for (int page = 0; page < Times(5); ++page) player_.Use("btn_next");
    Leave();
    Open("game menu", "btn_game");
    Open("daily challenge", "btn_daily");
    player_.Use("btn_previous");
    Leave();
    meter_.Begin("quit question");
    player_.PressKey(Key::Back);
    player_.Wait(0.6);
    Leave();
  }

  void Win() {
    LayUntimed(drive::EndGame({"Ks-2s", "As"}));
    meter_.Begin(kCollects);
    player_.Tap(drive::CardPoint(Table1));
    player_.AwaitCelebration();
  }

  void Celebrate() {
    using celebration::CardsCongratulationAnimConfigUtility;
    for (int win = 0; win < Times(CardsCongratulationAnimConfigUtility::kConfigCount); ++win) {
      Win();
      // Win returns once the celebration has begun. Stepping until it is over keeps the result
      // panel out of this stretch.
      meter_.Begin(kCelebrations);
      while (Player::IsCelebrating()) player_.Step();
      meter_.Begin("result");
      player_.Wait(3);
      Leave();
    }
  }

  void Journey() {
    Open("opening the map", "btn_pushMap");
    player_.Wait(5);
    if (!drive::CanPress("btn_album")) player_.Use("btn_close", 3);  // the first photo
    meter_.Begin(kMapScroll);
    const Vec2 top(360, 300), bottom(360, 950);
    // As many swipes go one way as the other, 12 and 12 or 1 and 1, so that the map is scrolled
    // back again.
    for (const bool onwards : {true, false}) {
      for (int swipe = 0; swipe < Times(kMapSwipes); ++swipe)
        onwards ? player_.Drag(top, bottom) : player_.Drag(bottom, top);
    }
    Open("album", "btn_album");
    player_.Use("btn_close");
    Open("journey deal", "btn_play");
    Leave();
    Open("leaving the journey", "btn_exit");
    player_.Use("btn_yes");
    Leave();
  }

  void ChangeThemes() {
    // Counting down makes a full and a quick tour end on the same theme, number 1, with which the
    // last table is drawn.
    for (int theme = Times(kFreeThemes); theme > 0; --theme) {
      Open("theme panel", "btn_themes");
      for (const char* tab : {"btn_tab0", "btn_tab1", "btn_tab2"}) {
        if (drive::CanPress(tab)) player_.Use(tab);  // the open one is switched off
        TapTheme(theme);
      }
      meter_.Begin("change of theme");
      player_.Use("btn_close", 3);
    }
  }

  void TapTheme(int index) {
    std::vector<drive::ButtonState> cells = drive::ReachableButtons();
    std::erase_if(cells, [](auto& button) { return button.name != "btn_theme"; });
    // The cells share one name, so their place tells them apart: row by row, then along the row.
    // The index wraps, so that with 4 cells in reach theme 6 is cell 6 % 4 = 2.
    std::ranges::sort(cells, {}, [](auto& cell) { return std::pair(cell.point.y, cell.point.x); });
    player_.Tap(cells.at(index % cells.size()).point);
    player_.Wait(0.5);
  }

  // Has to stay above the meter, whose initializer uses it, as members are built in the order of
  // their declaration.
  Player player_;
  FrameMeter meter_{player_};
  bool quick_;
  int drawCalls_ = 0;
};

}  // namespace

TourFigures TakeTour(const std::filesystem::path& dataDir, bool quick) {
  return Tour(dataDir, quick).Take();
}

}  // namespace vorqa::bench
