#pragma once

#include <string>

#include "shell/records/level_records.h"

namespace vorqa::shell {

// Requests to the back end, which the web controllers make.

struct WebUserLoginEvent {};
struct WebGetVersionConfigEvent {};
struct WebGetAdsConfigEvent {};

/// Fetches a newer version of one configuration file.
struct WebGetConfigEvent {
  std::string ConfigName;
  std::string Version;
  std::string Host;
  std::string BaseUrl;
};

/// Reports an analytics event.
struct WebPostReportEvent {
  std::string eventType;
  std::string key;
  std::string value;
  std::string extra1, extra2, extra3;
};

/// Reports a step of the journey.
struct WebJourneyReportEvent {
  int entrytime = 0;
  int step = 0;
  int type = 0;
  int extra1 = 0, extra2 = 0, extra3 = 0;
};

/// Reports the push-messaging token.
struct WebReportMessagingTokenEvent {
  std::string token;
};

/// Reports that a deal was entered.
struct SpiderEnterLevelEvent {
  /// Also reports the attribution milestone that `playedLevel` reaches, if any.
  SpiderEnterLevelEvent(std::string levelArry, int playedLevel, SOLITAIRE_ENTRY_TYPE enterType);

  std::string levelId;  ///< The deal string.
  int level;            ///< How many deals the player has entered.
  int mode;             ///< A SOLITAIRE_ENTRY_TYPE.
};

/// Reports how a deal ended.
struct SpiderEndLevelEvent {
  static constexpr int kWon = 1;
  static constexpr int kLost = 2;

  int level = 0;        ///< How many games were played before this one.
  std::string levelid;  ///< The deal string.
  int score = 0;
  int moves = 0;
  int validmoves = 0;
  int duration = 0;  ///< Seconds.
  int result = kLost;
  int background = 0;
  int cardback = 0;
  int cardface = 0;
  SpiderLevelStatisticData levelStatisticData;
  int loseType = 0;
};

}  // namespace vorqa::shell
