/*
 * Carries out small changes to the player's state by writing to a model, to storage or to both.
 */
#include "shell/commands/player_commands.h"

#include "shell/models/config_model.h"
#include "shell/models/hall_model.h"
#include "shell/models/hall_storage_model.h"
#include "shell/storage/config_utillity.h"

namespace vorqa::shell {

void LoadVersionConfigCommand::HandleModelData() {
  GetModel<ConfigModel>()->Version = GetUtility<ConfigUtillity>()->LoadVersionConfig();
}

void AgreePrivacyCommand::HandleModelData() { HallStorageModel::SavePrivacyCheck(true); }

void ChangeFreeMagicCommand::HandleModelData() {
  // True means used up. Model and storage are set together so that they agree.
  GetModel<HallModel>()->FreeMagic = true;
  HallStorageModel::SaveFreeMagic(true);
}

}  // namespace vorqa::shell
