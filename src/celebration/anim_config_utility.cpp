/*
 * Chooses the next celebration and loads its configuration. GetAnimData takes an id from a stored
 * list and passes it to LoadAnimData, which reads and checks the file. The list loses one id per
 * call and is shuffled anew when it has run out.
 */
#include "celebration/anim_config_utility.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/runtime/random.h"
#include "framework/resources/res_load.h"
#include "shell/storage/storage_utillity.h"
#include "shell/tables/storage_keys.h"

namespace vorqa::celebration {
namespace {

constexpr int kLastId = CardsCongratulationAnimConfigUtility::kConfigCount;

std::vector<int> ShuffledIds() {
  // Ordering by random keys does the shuffling. A multimap keeps both ids even if two keys are
  // equal, so 1 to 16 each come out once.
  std::multimap<std::string, int> byRandomKey;
  for (int id = 1; id <= kLastId; ++id) byRandomKey.emplace(GetRandom().Guid(), id);
  std::vector<int> ids;
  for (const auto& [key, id] : byRandomKey) ids.push_back(id);
  return ids;
}

bool IsKnownId(int id) { return id >= 1 && id <= kLastId; }

}  // namespace

std::optional<CardsCongratulationAnimData> CardsCongratulationAnimConfigUtility::GetAnimData()
    const {
  return LoadAnimData(TakeNextId());
}

std::optional<CardsCongratulationAnimData> CardsCongratulationAnimConfigUtility::LoadAnimData(
    int id) {
  const std::string path = fmt::format("config/actionConfig/{}.json", id);
  // Holds a reason from the start, and the function returns as soon as FindFault clears it, so the
  // log line below can always dereference it.
  std::optional<std::string> fault = "it is missing";
  if (const auto file = ResLoad::Instance().GetAssetCache<TextAsset>(path)) {
    try {
      auto data = JsonUtils::FormJson<CardsCongratulationAnimData>(file->text());
      fault = FindFault(data);
      if (!fault) return data;
    } catch (const JsonError& error) {
      fault = error.what();
    }
  }
  LogError("The celebration {} is skipped: {}", path, *fault);
  return std::nullopt;
}

int CardsCongratulationAnimConfigUtility::TakeNextId() const {
  using shell::StorageKeys::CardCongratulationAnimList;
  const auto* storage = GetUtility<shell::StorageUtillity>();
  auto cycle = storage->LoadJson<std::vector<int>>(CardCongratulationAnimList);
  // One id out of range, as in {3, 17}, discards the whole stored cycle. Afterwards the list is
  // not empty, which front() requires.
  if (cycle.empty() || !std::ranges::all_of(cycle, IsKnownId)) cycle = ShuffledIds();
  const int id = cycle.front();
  cycle.erase(cycle.begin());
  // Saved before the file is read, so a celebration that cannot be played is used up too and does
  // not come up again at the next win.
  storage->SaveJson(CardCongratulationAnimList, cycle);
  return id;
}

}  // namespace vorqa::celebration
