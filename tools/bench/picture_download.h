#pragma once

#include <filesystem>

#include "bench/frame_meter.h"

namespace vorqa::bench {

inline constexpr char kPictureDownload[] = "picture download";

/// Has the game fetch a large JPEG background from a server on loopback, as a player who chooses
/// it in the theme panel does, and times the frames from the tap until it covers the table.
Stretch DownloadPicture(const std::filesystem::path& folder);

}  // namespace vorqa::bench
