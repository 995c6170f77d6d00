#pragma once

#include <string>

#include "framework/json/json_record.h"

namespace vorqa::shell {

enum class ThemeItemType { bg, cardBack, cardFace };

/// A table background of the catalogue.
struct ThemeBgConfig {
  int id = 0;
  bool isAb = false;  ///< It is a bundle rather than a picture.
  std::string url;
  std::string sUrl;  ///< The preview.
  float size = 0;
  bool isLocal = false;
  bool isAdRewardOnly = false;
  bool isBeauty = false;
  JSON_RECORD(id, isAb, url, sUrl, size, isLocal, isAdRewardOnly, isBeauty);
};

/// A card back of the catalogue.
struct ThemeCardBackConfig {
  int id = 0;
  std::string url;
  bool isLocal = false;
  JSON_RECORD(id, url, isLocal);
};

/// A card face of the catalogue.
struct ThemeCardFaceConfig {
  int id = 0;
  bool isAb = false;
  std::string url;
  std::string sUrl;  ///< The preview.
  float size = 0;
  bool isLocal = false;
  JSON_RECORD(id, isAb, url, sUrl, size, isLocal);
};

/// The names of the three sprites that make up one card's face.
struct CardRes {
  std::string Num;
  std::string BigSuit;
  std::string SmallSuit;
  JSON_RECORD(Num, BigSuit, SmallSuit);
};

}  // namespace vorqa::shell
