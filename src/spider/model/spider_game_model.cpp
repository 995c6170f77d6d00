/*
 * Holds the running game's state and moves it to and from storage. OnInit fills the members from
 * their keys; later changes go back through the save methods. The undo list saves itself on each
 * change made through its methods, while GameCards is changed from outside and is written when a
 * command calls SaveGameCardsData.
 */
#include "spider/model/spider_game_model.h"

#include <fmt/format.h>

#include <cstdio>

#include "shell/storage/storage_utillity.h"
#include "shell/tables/storage_keys.h"

namespace vorqa::spider {

using shell::StorageUtillity;
namespace StorageKeys = shell::StorageKeys;

namespace {

/// A day, stored as the JSON text of its midnight: "2022-01-01T00:00:00".
struct StoredDay {
  DateTime midnight;
};

void WriteJson(JsonWriter writer, const StoredDay& stored) {
  const auto [year, month, day] = DateUtils::DateOf(stored.midnight);
  writer.Write(fmt::format("{:04}-{:02}-{:02}T00:00:00", year, month, day));
}

void ReadJson(JsonReader reader, StoredDay& stored) {
  std::string text;
  reader.Read(text);
  int year = 0, month = 0, day = 0;
  // Just the date part is read. Text that does not parse leaves zeros from the line above, and
  // month 0 fails the check below, as does 2022-02-30.
  std::sscanf(text.c_str(), "%4d-%2d-%2d", &year, &month, &day);
  if (!(std::chrono::year(year) / month / day).ok()) throw JsonError("the text is not a date");
  stored.midnight = DateUtils::MakeDate(year, month, day);
}

}  // namespace

SpiderGameModel::SpiderGameModel()
    : ValidMoves(StorageKeys::SpiderGameValidMoves),
      ValidMovesFinal(StorageKeys::SpiderGameValidMovesFinal) {}

void SpiderGameModel::OnInit() {
  InitGameCardsData();
  auto* storage = GetUtility<StorageUtillity>();
  Score.SetValue(storage->LoadCount(StorageKeys::SpiderGameScore));
  Moves.SetValue(storage->LoadCount(StorageKeys::SpiderGameMoves));
  LoadTimeCount();
  opList = storage->LoadJson(StorageKeys::SpiderOpList, opList);
  IsDaily = storage->LoadBool(StorageKeys::SpiderIsDaily, false);
  // Wrapped in StoredDay so that the date passes through the two JSON functions above; the
  // member's present value goes in as the fallback.
  ChallengeTime =
      storage->LoadJson(StorageKeys::SpiderChallengeTime, StoredDay{ChallengeTime}).midnight;
}

void SpiderGameModel::LoadTimeCount() {
  const float saved =
      GetUtility<StorageUtillity>()->LoadFloat(StorageKeys::SpiderGameTime, TimeCount.Value());
  TimeCount.SetValue(shell::PlausibleOr(saved));
}

void SpiderGameModel::InitGameCardsData() {
  GameCards = GetUtility<StorageUtillity>()->LoadJson(StorageKeys::SpiderGameCards, PileMap());
}

void SpiderGameModel::SaveGameCardsData() {
  // Takes the same frame-end route as the undo list, whose records have to fit these piles.
  GetUtility<StorageUtillity>()->SaveJsonAtFrameEnd(StorageKeys::SpiderGameCards, GameCards);
}

void SpiderGameModel::ChangeDailyChallengeData(DateTime dateTime) {
  IsDaily = true;
  ChallengeTime = dateTime;
  // Both fields are set before the save, which writes them as a pair.
  SaveDailyData();
}

void SpiderGameModel::SaveDailyData() {
  auto* storage = GetUtility<StorageUtillity>();
  storage->SaveBool(StorageKeys::SpiderIsDaily, IsDaily);
  storage->SaveJson(StorageKeys::SpiderChallengeTime, StoredDay{ChallengeTime});
}

void SpiderGameModel::AddOp(const SpiderOperationData& op) {
  opList.push_back(op);
  SaveOperationList();
}

void SpiderGameModel::PopOp() {
  // pop_back on an empty vector is undefined behaviour.
  if (opList.empty()) return;
  opList.pop_back();
  SaveOperationList();
}

void SpiderGameModel::ClearOperationList() {
  opList.clear();
  SaveOperationList();
}

void SpiderGameModel::SaveOperationList() {
  GetUtility<StorageUtillity>()->SaveJsonAtFrameEnd(StorageKeys::SpiderOpList, opList);
}

void SpiderGameModel::Reset() {
  Score.SetValue(0);
  Moves.SetValue(0);
  ValidMoves.SetValue(0);
  ValidMovesFinal.SetValue(0);
  TimeCount.SetValue(0);
  // Score, Moves and TimeCount are plain properties, so their zeros are stored by hand; otherwise
  // OnInit would bring the old values back at the next start.
  auto* storage = GetUtility<StorageUtillity>();
  storage->SaveInt(StorageKeys::SpiderGameScore, 0);
  storage->SaveInt(StorageKeys::SpiderGameMoves, 0);
  storage->SaveFloat(StorageKeys::SpiderGameTime, 0);
  ClearOperationList();
}

}  // namespace vorqa::spider
