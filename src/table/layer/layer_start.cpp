/*
 * Starts, resumes and clears games. Requests for a new, random, repeated or daily game meet in
 * CheckStartGame and StartGame, which records the game left behind, clears the table and asks for
 * a level; OnStartDealCards clears once more and runs the deal. A recovered game is rebuilt by
 * OnRecoverCards without a deal. ClearGameLayer stops the routines and resets round_, so whatever
 * belongs to the new game has to be set or started after it.
 */
#include <utility>

#include "celebration/anim_controller.h"
#include "services/ads/ad_commands.h"
#include "shell/models/config_model.h"
#include "shell/models/hall_model.h"
#include "spider/commands/check_commands.h"
#include "spider/commands/counter_commands.h"
#include "spider/commands/deal_commands.h"
#include "spider/commands/end_commands.h"
#include "spider/commands/level_commands.h"
#include "table/layer/spider_game_layer.h"

namespace vorqa::table {
namespace {

using namespace services;
using DealType = SPIDER_DELA_CFG_TYPE;

// Kinds without a case of their own, NEW among them, count as new deals.
ENUM_AD_LOCATION GetReportEventByDealyType(DealType type) {
  switch (type) {
    case DealType::RANDOM:
      return ENUM_AD_LOCATION::RandomInterstitial;
    case DealType::RESTART:
      return ENUM_AD_LOCATION::RestartInterstitial;
    case DealType::DAILY:
      return ENUM_AD_LOCATION::DefaultLoadAd;
    default:
      return ENUM_AD_LOCATION::NewDealInterstitial;
  }
}

/// The fixed and the guide deals come before the kind that was asked for.
DealType NextDealType(DealType wanted) {
  const int suitCount = ICanGetModel::GetModel<HallModel>()->curSpiderSuitCount();
  return ICanGetModel::GetModel<SpiderLevelModel>()->ChooseDealType(suitCount, wanted);
}

}  // namespace

void SpiderGameLayer::RegisterStartEvents() {
  RegisterEvent<&SpiderGameLayer::OnEnterGame>(this);
  RegisterEvent<&SpiderGameLayer::OnNewDealGame>(this);
  RegisterEvent<&SpiderGameLayer::OnRandomGame>(this);
  RegisterEvent<&SpiderGameLayer::OnRestart>(this);
  RegisterEvent<&SpiderGameLayer::OnDailyChallenge>(this);
  RegisterEvent<&SpiderGameLayer::OnStartDealCards>(this);
  RegisterEvent<&SpiderGameLayer::OnRecoverCards>(this);
  RegisterEvent<&SpiderGameLayer::OnRewardAdShow>(this);
  RegisterEvent<&SpiderGameLayer::OnEnterGameFromBackground>(this);
}

void SpiderGameLayer::IninGame() {
  Board->CreatePlaceHolders();
  InitSettings();
}

void SpiderGameLayer::InitSettings() {
  // Field and board are set together, so Update finds no difference between them to correct.
  leftHand_ = !GetModel<HallModel>()->RightHandState;
  Board->InitPos(leftHand_);
}

void SpiderGameLayer::OnEnterGame(const EnterGameEvent&) {
  IninGame();
  SendCommand<CheckRecoverCardsCommand>();
}

void SpiderGameLayer::OnNewDealGame(const NewDealGameEvent& e) {
  CheckStartGame(NextDealType(DealType::NEW), e.newDealType, e.gameMode);
}

void SpiderGameLayer::OnRandomGame(const RandomGameEvent&) {
  CheckStartGame(NextDealType(DealType::RANDOM), SOLITAIRE_ENTRY_TYPE::RANDOM_DEAL,
                 ENUM_GAME_MODE::normal);
}

void SpiderGameLayer::OnRestart(const RestartGameEvent& e) {
  // Skips NextDealType, so that no fixed or guide deal takes the place of the one to repeat.
  CheckStartGame(DealType::RESTART, SOLITAIRE_ENTRY_TYPE::GAME_REPLAY, e.gameMode);
}

void SpiderGameLayer::OnDailyChallenge(const DailyChallengeEvent& e) {
  using enum SOLITAIRE_ENTRY_TYPE;
  const bool isWon = GetModel<HallModel>()->SpiderDailyChallenge.contains(DayKey(e.dateTime));
  CheckStartGame(DealType::DAILY, isWon ? DAILY_DEAL_AGAIN : DAILY_DEAL_FRESH,
                 ENUM_GAME_MODE::normal, e.dateTime);
}

void SpiderGameLayer::CheckStartGame(DealType type, SOLITAIRE_ENTRY_TYPE dealWay,
                                     ENUM_GAME_MODE gameMode, DateTime date) {
  // Blocked touch holds off a new game, unless the present one is won.
  if (!CheckCanTouch() && !IsWon()) return;
  SendCommand<TryShowInterstitialAdCommand>(GetReportEventByDealyType(type));
  StartGame(type, dealWay, gameMode, date);
}

void SpiderGameLayer::StartGame(DealType type, SOLITAIRE_ENTRY_TYPE dealWay,
                                ENUM_GAME_MODE gameMode, DateTime date) {
  // Comes before the clearing, as the record needs the cards and round_. A restart does not count
  // the game as given up.
  if (type != DealType::RESTART) RecordAbandonedGame(dealWay);
  ClearGameLayer();
  InitSettings();
  GetNormalLevelCommands deal(type, dealWay, date);
  deal.isPushMap = gameMode == ENUM_GAME_MODE::pushMap;
  SendCommand(deal);
}

void SpiderGameLayer::RecordAbandonedGame(SOLITAIRE_ENTRY_TYPE dealWay) {
  // An empty table has no game to lose, and a won one is saved by OnGameVictory.
  if (Board->AllCards().empty() || IsWon()) return;
  // The cast passes the number over as it is, so both enums must keep matching values.
  const auto loseType = dealWay == SOLITAIRE_ENTRY_TYPE::VICTORY_SCREEN_OK
                            ? ENUM_GAME_FAILED_TYPE::unkown
                            : static_cast<ENUM_GAME_FAILED_TYPE>(dealWay);
  SaveStatisticData(/*win=*/false, loseType);
}

void SpiderGameLayer::SaveStatisticData(bool win, ENUM_GAME_FAILED_TYPE loseType) {
  SendCommand<SavePlayerDataCommand>(round_.isDaily, win, loseType);
}

void SpiderGameLayer::ClearGameLayer() {
  // Comes first, so that no routine wakes up to cards that are gone. The activities they hold end
  // with them, which frees touch for the next game.
  StopAllRoutines();
  // Ends the tweens bound to the layer, such as the fade of the blur.
  KillTweens(this);
  celebration::CardsCongratulationAnimController::Instance().StopAnim();
  Hints->OnCutHintEvent();
  Drag->ClearPlayOpts();
  Board->ClearAllCards();
  SendCommand<ClearGameModelCommand>();
  ClearGameState();
}

void SpiderGameLayer::ClearGameState() {
  // The score serials start at 0 again as well, which needs ShowScoreLater to be stopped by now:
  // an old serial 5 would pass for newer than 1.
  round_ = {};
  SendCommand<GameModelReset>();
  SendCommand<StopCorePlayTimerCommand>();
  SendCommand<UnRegisterCorePlayTimerCommand>();
}

void SpiderGameLayer::OnStartDealCards(const StartDealEvent& e) {
  Game().ClearHaveCutPushMapLevel();
  ClearGameLayer();
  round_.isDaily = e.IsDaily;
  SendEvent<ShowMenuEvent>();  // the last game may have offered automatic collection in its place
  StartRoutine(DealActions(e.level));
}

void SpiderGameLayer::OnRecoverCards(const RecoverCardsEvent& e) {
  Board->Rebuild(e.GameCards);
  round_.isDaily = e.IsDaily;
  SendEvent<SpiderReSetHintEvent>();
  // The recovered table may already be a dead end or ready for automatic collection.
  CheckTable();
}

void SpiderGameLayer::OnRewardAdShow(const AdShowEvent& e) {
  if (e.adType != ENUM_AD_TYPE::Banner) isInRewardAd_ = true;
}

void SpiderGameLayer::OnEnterGameFromBackground(const SpiderEnterGameFromBackgroundEvent& e) {
  // An absence of exactly the threshold is still too short.
  const bool wasAway = e.Time > GetModel<ConfigModel>()->AdsConfig.bringToFrontThreshold;
  // Cleared first, so that the return from the ad shown here brings no further one.
  if (!std::exchange(isInRewardAd_, false) && wasAway)
    SendCommand<TryShowInterstitialAdCommand>(ENUM_AD_LOCATION::BackInterstitial);
}

}  // namespace vorqa::table
