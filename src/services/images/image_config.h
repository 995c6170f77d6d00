#pragma once

#include <map>
#include <string>

#include "framework/json/json_record.h"

namespace vorqa::services {

/// Where one picture of a journey photo is.
struct ImageData {
  std::string path;  ///< A package path.
  JSON_RECORD(path);
};

/// One of the four photo configurations.
struct ImageConfigData {
  std::map<std::string, ImageData> imgData;  ///< By photo id.
  JSON_RECORD(imgData);
};

}  // namespace vorqa::services
