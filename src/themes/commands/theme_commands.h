#pragma once

#include <string>
#include <utility>

#include "framework/core/roles.h"

namespace vorqa::themes {

/// Fills the catalogues of backgrounds, card backs and card faces. An empty text changes nothing.
class InitThemeBgCfgCommand final : public AbstractCommand {
 public:
  InitThemeBgCfgCommand(std::string bgJson, std::string cardBackJson, std::string cardFaceJson)
      : BgJson(std::move(bgJson)),
        CardBackJson(std::move(cardBackJson)),
        CardFaceJson(std::move(cardFaceJson)) {}

  std::string BgJson;
  std::string CardBackJson;
  std::string CardFaceJson;

 private:
  void HandleModelData() override;
};

/// From now on a download starts without asking first.
class ChangeDownloadTipCommand final : public AbstractCommand {
  void HandleModelData() override;
};

/// Chooses a background by its id, in place of any journey photo. Redrawing is MainBgUpdate's job.
class ChangeMainBgCommand final : public AbstractCommand {
 public:
  explicit ChangeMainBgCommand(int id, bool updateView = true) : Id(id), UpdateView(updateView) {}

  int Id;
  bool UpdateView;  ///< Whether the theme panel and its cells are told.

 private:
  void HandleModelData() override;
  void HandleEvent() override;
};

/// Chooses a card back, in place of any journey photo.
class ChangeCardBackCommand final : public AbstractCommand {
 public:
  explicit ChangeCardBackCommand(int id) : Id(id) {}

  int Id;

 private:
  void HandleModelData() override;
  void HandleEvent() override;
};

/// Chooses a card face, whose bundle the sender has made the current one.
class ChangeCardFaceCommand final : public AbstractCommand {
 public:
  explicit ChangeCardFaceCommand(int id) : Id(id) {}

  int Id;

 private:
  void HandleModelData() override;
  void HandleEvent() override;
};

/// Unlocks a background that the player has watched an ad for.
class UnlockAdRewardBgCommand final : public AbstractCommand {
 public:
  explicit UnlockAdRewardBgCommand(int id) : unlockId(id) {}

  int unlockId;
  bool unlockSuccess = false;  ///< Afterwards: whether it was locked until now.

 private:
  void HandleModelData() override;
  void HandleEvent() override;
};

}  // namespace vorqa::themes
