#pragma once

#include <string>
#include <vector>

#include "services/ads/ad_sdk_def.h"
#include "shell/events/game_events.h"
#include "shell/events/menu_events.h"
#include "shell/events/theme_events.h"
#include "shell/events/touch_events.h"
#include "spider/commands/end_commands.h"
#include "spider/events.h"
#include "spider/model/spider_game_model.h"
#include "spider/model/spider_level_model.h"
#include "spider/rules/spider_rule_utility.h"
#include "spider/spider_const.h"
#include "table/hints/table_hints.h"
#include "table/layer/common_game_layer.h"
#include "table/piles/card_board.h"
#include "table/touch/card_drag.h"

namespace vorqa::table {

/// The Spider table: it turns what the player does into commands and animates the events that come
/// back. The model is always ahead of the screen. Whatever takes time is a routine of this class
/// holding an Activity, so stopping the routines leaves nothing blocked or half done.
class SpiderGameLayer final : public CommonGameLayer {
 public:
  const CardBoard& board() const { return *Board; }
  /// Whether a tap or drag would be taken.
  bool CheckCanTouch() const { return !touchBlock_ && !isAutoCollection_; }
  /// Whether a game is on the table and everything that was set going has ended.
  bool IsSettled() const;
  /// Whether the game is over: by its cards, or because the debug panel has declared it won.
  bool IsWon() const { return round_.isWon || Rules::IsGameVictory(Game().GameCards); }

  void Describe(Fields& fields) override;

 private:
  using Rules = SpiderRuleUtility;

  // spider_game_layer.cpp: set-up, and what is looked after on every frame
  void Awake() override;
  void Update() override;
  void RegisterSettingEvents();
  void InitFlyAd();
  void OnSetLeftHand(const SetLeftHandEvent& e);
  void UpdateCardsBack(const CardBackFaceUpdate& e);
  void OnChangePushMapPhotoCardBackEvent(const ChangePushMapPhotoCardBackEvent& e);
  static SpiderGameModel& Game() { return *GetModel<SpiderGameModel>(); }
  static SpiderLevelModel& Levels() { return *GetModel<SpiderLevelModel>(); }
  /// Whether no deal, collect, wand or other flight is under way.
  bool IsQuiet() const;
  void CheckTable();
  void StartCorePlayTimer();
  void FirstClick();
  void TryShowBlurBg();
  void OnDelayChangeScoreEvent(const DelayChangeScoreEvent& e);
  Routine ShowScoreLater(DelayChangeScoreEvent e, int serial);
  Routine TempBlockTouch(float seconds);
  /// Fills the card pool with a game's cards, a few a frame, until a game has them.
  Routine MakeCardsAhead();

  // layer_start.cpp: starting, resuming and clearing a game
  void RegisterStartEvents();
  void IninGame();
  void InitSettings();
  void OnEnterGame(const EnterGameEvent& e);
  void OnNewDealGame(const NewDealGameEvent& e);
  void OnRandomGame(const RandomGameEvent& e);
  void OnRestart(const RestartGameEvent& e);
  void OnDailyChallenge(const DailyChallengeEvent& e);
  /// `date` matters to a daily deal only.
  void CheckStartGame(SPIDER_DELA_CFG_TYPE type, SOLITAIRE_ENTRY_TYPE dealWay,
                      ENUM_GAME_MODE gameMode, DateTime date = {});
  void StartGame(SPIDER_DELA_CFG_TYPE type, SOLITAIRE_ENTRY_TYPE dealWay, ENUM_GAME_MODE gameMode,
                 DateTime date);
  void RecordAbandonedGame(SOLITAIRE_ENTRY_TYPE dealWay);
  void SaveStatisticData(bool win, ENUM_GAME_FAILED_TYPE loseType);
  void ClearGameLayer();
  void ClearGameState();
  void OnStartDealCards(const StartDealEvent& e);
  void OnRecoverCards(const RecoverCardsEvent& e);
  void OnRewardAdShow(const services::AdShowEvent& e);
  void OnEnterGameFromBackground(const SpiderEnterGameFromBackgroundEvent& e);

  // layer_deal.cpp: the opening deal, the stock, and turning cards
  void RegisterDealEvents();
  Routine DealActions(std::string level);
  void OnCreateDealCard(const SpiderCreateDealCardEvent& e);
  void OnDealCard(const SpiderDealCardEvent& e);
  void OnOpenTableCard(const FlipTableLowestCardEvent& e);
  void ClickDealCards(const ClickDealCardsEvent& e);
  Routine DelayClickDealCards();
  Routine CheckCanCollectCards();
  void OnClickDealCard(const SpiderClickDealCardEvent& e);

  // layer_moves.cpp: taps, drags, undo, and the moves that follow from them
  void RegisterMoveEvents();
  bool CanPlayFrom(SpiderPilesType pile) const;
  void OnCardClick(const CommonCardClickEvent& e);
  void ClickCard(CommonCard* card);
  void OnCardDrag(const CommonCardDragEvent& e);
  void OnCardDragEnd(const CommonCardDragEndEvent& e);
  void OnResetMoveCards(const ResetMoveCardsEvent& e);
  void OnCardsShake(const CardsShakeEvent& e);
  void OnUndoEvent(const GameUndoEvent& e);
  void OnMoveCards(const MoveCardsEvent& e);
  void CommonMoveCards(const MoveCardsEvent& e);
  void MoveCard(CommonCard* card, SpiderPilesType to);
  void CheckCardDarkOrLight(SpiderPilesType pile);
  void OnCardCheckLightOrDarkEvent(const CardCheckLightOrDarkEvent& e);
  Routine CheckHightAdapt(SpiderPilesType pile, float delay);

  // layer_collect.cpp: collecting runs, the wand and automatic collection
  void RegisterCollectEvents();
  static SpiderPilesType PileWithWholeRun();
  bool CollectWholeRun(bool canUndo = true);
  void SendToFoundation(const std::vector<CommonCard*>& run);
  Routine DoCollectCardMove(SpiderPilesType from);
  void OnUseMagicWand(const UseMagicWandEvent& e);
  Routine UseMagicWand();
  void OnMagicWand(const MagicWandEvent& e);
  SpiderPilesType getTotalCountMinTabel() const;
  void SpreadWandRun(const std::vector<CommonCard*>& run);
  Routine DoMagicCollectCardAni(std::vector<CommonCard*> run);
  void OnShowAutoCollect(const ShowAutoCollectEvent& e);
  void OnAutoCollection(const AutoCollectionEvent& e);
  Routine AutoCollection();

  // layer_end.cpp: hints, dead ends and victory
  void RegisterEndEvents();
  void OnHintEvent(const GameHintEvent& e);
  void OnNextHintEven(const SpiderNextHintEvent& e);
  void OnReSetHintDataEvent(const SpiderReSetHintEvent& e);
  void OnOpenNoSolutionPanel(const OpenNoSolutionPanelEvent& e);
  void OnUpdateNoSolution(const SpiderUpdateNoSolutionEvent& e);
  void OnGameLose(const GameLoseEvent& e);
  void OnCloseGameLosePanel(const CloseGameLosePanel& e);
  void OnGameVictory(const GameVictoryEvent& e);
  Routine ShowVictoryAni(float delay);
  void OnGameTouch(const GameTouchEvent& e);
  void ShowResultPanel();

  Ref<CardBoard> Board;
  Ref<CardDrag> Drag;
  Ref<TableHints> Hints;

  bool leftHand_ = false;      // the board follows once it is quiet
  bool isInRewardAd_ = false;  // an ad has covered the game since it last came to the front

  Activity touchBlock_;
  Activity isDealingCard_;  // a deal from the stock
  Activity collects_;
  Activity wandRequest_;  // granted, and waiting for the table to be quiet
  Activity isAutoCollection_;
  RoutineHandle autoCollection_;

  /// What starts afresh with every game.
  struct {
    bool isDaily = false;
    bool isWon = false;
    bool isPushMap = false;     // known once it is won
    bool alreadyStart = false;  // the play clock
    bool isFirstClickOrDrag = false;
    bool isNoSolution = false;             // this dead end has been counted
    bool isShowResultAction = false;       // won, and the result panel is yet to open
    bool isCheckDue = false;               // CheckTable runs once the table is quiet
    int scoresIssued = 0, scoreShown = 0;  // serial numbers
  } round_;
};

}  // namespace vorqa::table
