#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/json/json_record.h"
#include "shell/tables/game_enums.h"

namespace vorqa::shell {

/// A level file.
struct LevelConfig {
  std::string version;
  std::vector<std::string> data;  ///< Deal strings.
  JSON_RECORD(version, data);
};

/// Which deal is being played.
struct CurLevelConfig {
  std::string CurLevel;
  std::string FileName;
  std::string Version;
  bool IsDaily = false;
};

/// What the player did during one deal, for the report at its end.
struct SpiderLevelStatisticData {
  int undo = 0;
  int hint = 0;
  int magicwand = 0;
  int deadend = 0;
  std::int64_t startat = 0;  ///< A time number.
  std::int64_t endat = 0;    ///< A time number.
  int mode = 0;
  JSON_RECORD(undo, hint, magicwand, deadend, startat, endat, mode);
};

}  // namespace vorqa::shell
