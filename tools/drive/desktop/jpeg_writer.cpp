/*
 * Compresses a bitmap with libjpeg into memory and returns the bytes as a string. The settings
 * must be made in libjpeg's order: colour space, defaults, quality, scans, and only then the
 * start. Errors leave as exceptions, and a local guard releases the library's memory on every way
 * out.
 */
#include "drive/desktop/jpeg_writer.h"

#include <jpeglib.h>

#include <cstdio>
#include <stdexcept>

namespace vorqa::drive {
namespace {

// libjpeg requires that this handler does not return, and its default one would end the process.
[[noreturn]] void Fail(j_common_ptr info) {
  char message[JMSG_LENGTH_MAX];
  info->err->format_message(info, message);
  throw std::runtime_error(std::string("cannot encode a JPEG: ") + message);
}

}  // namespace

std::string EncodeJpeg(const engine::Bitmap& picture, const JpegOptions& options) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  errors.error_exit = Fail;
  unsigned char* file = nullptr;
  unsigned long fileSize = 0;
  // Holds references because the library sets the buffer's pointer later and may replace it as the
  // file grows. Both releases also cope with a failure before anything was allocated.
  struct Ending {
    jpeg_compress_struct& info;
    unsigned char*& file;
    ~Ending() {
      jpeg_destroy_compress(&info);
      std::free(file);
    }
  } ending{info, file};

  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &file, &fileSize);
  info.image_width = picture.size().x;
  info.image_height = picture.size().y;
  info.input_components = options.grey ? 1 : 3;
  info.in_color_space = options.grey ? JCS_GRAYSCALE : JCS_RGB;
  // Derives its settings from the input colour space, so that must be set before, and the quality
  // after, or it would be overwritten.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, options.quality, true);

  // The scan table must live until the compression ends.
  std::vector<jpeg_scan_info> scans;
  // An explicit list of scans wins over the plain progressive option.
  if (!options.scans.empty()) {
    for (const JpegScan& scan : options.scans) {
      jpeg_scan_info& out = scans.emplace_back();
      out.comps_in_scan = static_cast<int>(scan.components.size());
      for (int i = 0; i < out.comps_in_scan; ++i) out.component_index[i] = scan.components[i];
      out.Ss = scan.firstCoefficient;
      out.Se = scan.lastCoefficient;
      out.Ah = scan.highBit;
      out.Al = scan.lowBit;
    }
    info.scan_info = scans.data();
    info.num_scans = static_cast<int>(scans.size());
  } else if (options.progressive) {
    jpeg_simple_progression(&info);
  }

  jpeg_start_compress(&info, true);
  // Wide enough for three bytes per pixel; a grey picture uses only the first third.
  std::vector<unsigned char> row(static_cast<std::size_t>(picture.size().x) * 3);
  while (info.next_scanline < info.image_height) {
    const engine::Pixel* in = picture.Row(static_cast<int>(info.next_scanline));
    for (int x = 0; x < picture.size().x; ++x) {
      if (options.grey) {
        // Takes red alone as the brightness, without mixing the channels.
        row[x] = in[x].r;
      } else {
        for (int c = 0; c < 3; ++c) row[3 * x + c] = in[x][c];
      }
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  // The buffer and its size are final only after the finish call, and the string copies them
  // before the guard frees the buffer.
  return std::string(reinterpret_cast<const char*>(file), fileSize);
}

}  // namespace vorqa::drive
