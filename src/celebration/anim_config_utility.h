#pragma once

#include <optional>

#include "celebration/anim_data.h"
#include "framework/core/roles.h"

namespace vorqa::celebration {

/// Deals out the shipped celebrations: each once in a shuffled cycle, which survives restarts.
class CardsCongratulationAnimConfigUtility final : public IUtility, private ICanGetUtility {
 public:
  /// The files are numbered from 1.
  static constexpr int kConfigCount = 16;

  /// Takes the next one off the cycle. It is empty when that one cannot be played, and the win then
  /// goes without a celebration.
  std::optional<CardsCongratulationAnimData> GetAnimData() const;

  /// Empty, with the reason in the log, when the file is missing, malformed or cannot be played.
  static std::optional<CardsCongratulationAnimData> LoadAnimData(int id);

 private:
  int TakeNextId() const;
};

}  // namespace vorqa::celebration
