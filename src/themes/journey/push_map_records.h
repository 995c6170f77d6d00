#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/json/json_record.h"
#include "framework/util/ordered_map.h"

namespace vorqa::themes {

/// The photo that comes with the journey itself and belongs to no level.
inline constexpr char DEFAULT_UNLOCK_IMG_ID[] = "1";

/// Levels that become playable together.
struct PushMapLevelGroupData {
  /// The bundles with the group's photos: their URLs by name. Empty for a shipped group.
  OrderedMap<std::string, std::string> remoteAb;
  int levelCount = 0;
  std::vector<int> imgLevel;        ///< The levels, counted from the track's start, with a photo.
  std::vector<std::string> imgIds;  ///< The photo of each of them.
  JSON_RECORD(remoteAb, levelCount, imgLevel, imgIds);
};

/// One track of levels.
struct SinglePushMapData {
  std::string id;
  int lt = 0;  ///< Its lifetime in seconds.
  std::vector<PushMapLevelGroupData> levelGroup;
  JSON_RECORD(id, lt, levelGroup);
};

/// The journey's configuration file.
struct PushMapConfigData {
  OrderedMap<std::string, SinglePushMapData> actData;  ///< By map id.
  JSON_RECORD(actData);
};

/// The player's stored progress.
struct PushMapUserData {
  int completeLevel = 0;
  std::string curMapId;
  std::vector<std::string> unlockImgs;  ///< Part of the stored form; always empty.
  std::int64_t curMapStartTimePoint = 0;
  std::int64_t curMapEndTimePoint = 0;
  std::map<std::string, int> mapToCompleteLevel;  ///< Part of the stored form; always empty.
  JSON_RECORD(completeLevel, curMapId, unlockImgs, curMapStartTimePoint, curMapEndTimePoint,
              mapToCompleteLevel);
};

}  // namespace vorqa::themes
