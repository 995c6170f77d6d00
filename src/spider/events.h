#pragma once

#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "spider/board/operation.h"

// What the commands tell the table, and what the table tells itself. Delays are in seconds.

namespace vorqa::table {
class CommonCard;
}

namespace vorqa::spider {

/// A card as the table hands it to a command. The rules read only the id; the object comes back in
/// the event that answers.
struct CardHandle {
  int id = kNoCard;
  Ref<table::CommonCard> object;
};

/// A card of a new deal was added to the stock.
struct SpiderCreateDealCardEvent {
  CardHandle Card;
};

/// A card of the opening deal goes face down to a pile.
struct SpiderDealCardEvent {
  SpiderPilesType To = Table0;
  CardHandle Card;
  float delay = 0;
};

/// The opening deal has begun.
struct StartDealCardEvent {};

/// The stock was tapped.
struct ClickDealCardsEvent {};

/// A card of the stock goes face up to a pile.
struct SpiderClickDealCardEvent {
  SpiderPilesType To = Table0;
  CardHandle Card;
  float delay = 0;
};

/// A pile's last face-down card was turned up, or by an undo its first face-up card down again.
struct FlipTableLowestCardEvent {
  SpiderPilesType To = Table0;
  bool IsStack = false;  ///< Part of the opening deal, so it scores nothing.
  bool down2Up = false;
  float openDelay = 0;
  bool playAudio = false;
};

/// Whether a card shows bright (movable) or dimmed.
struct CardCheckLightOrDarkEvent {
  CardHandle card;
  bool isLight = false;
};

/// The last cards of a pile went to another.
struct MoveCardsEvent {
  SpiderPilesType Form = Table0;
  SpiderPilesType To = Table0;
  int Count = 0;
  MOVE_CARDS_TYPE type = MOVE_CARDS_TYPE_CLICK;
};

/// A move was refused; dragged cards fly back.
struct ResetMoveCardsEvent {};

/// A tapped card has nowhere to go.
struct CardsShakeEvent {
  SpiderPilesType From = Table0;
  CardHandle Card;
  int Index = 0;  ///< Among the pile's face-up cards.
};

/// The saved score is to be shown after a delay, through OnlyChangeScore. Without a delay it shows
/// already, and replaces the scores that are still waiting.
struct DelayChangeScoreEvent {
  float delay = 0;
  int score = 0;
};

/// The saved game goes on.
struct RecoverCardsEvent {
  PileMap GameCards;
  bool IsDaily = false;
};

/// The wand took a run: the whole-pile indices its cards had, for the stock without empty slots.
struct MagicWandEvent {
  std::map<SpiderPilesType, std::vector<int>> magicWandData;
};

/// The board changed, so the hints are out of date.
struct SpiderReSetHintEvent {};

/// The player has been idle long enough for the next hint.
struct SpiderNextHintEvent {};

/// A hint has been shown long enough.
struct SpiderCutHintEvent {};

/// The game came back after `Time` seconds in the background.
struct SpiderEnterGameFromBackgroundEvent {
  double Time = 0;
};

/// Whether the player is out of useful moves.
struct SpiderUpdateNoSolutionEvent {
  bool NoSolution = false;
};

}  // namespace vorqa::spider
