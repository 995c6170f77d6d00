#pragma once

#include <string>
#include <vector>

#include "engine/draw/bitmap.h"

namespace vorqa::pack {

/// One scan of a progressive JPEG: its components, its band of coefficients and its bits.
struct JpegScan {
  std::vector<int> components;
  int firstCoefficient = 0, lastCoefficient = 63;
  int highBit = 0, lowBit = 0;
};

/// How a picture is written as a JPEG, for tests and the benchmark, which need files of many kinds.
struct JpegOptions {
  int quality = 90;
  bool grey = false;
  bool progressive = false;
  /// The scans of a progressive file; empty for the usual ones.
  std::vector<JpegScan> scans;
};

/// The picture's colours, not premultiplied and without its alpha, as a JPEG file. Throws when
/// libjpeg fails.
std::string EncodeJpeg(const engine::Bitmap& picture, const JpegOptions& options = {});

}  // namespace vorqa::pack
