/*
 * Encodes a bitmap as a JPEG in memory through libjpeg, whose calls depend on their order: error
 * handler, creation, destination, picture format, defaults, then the settings that override them,
 * and only then the rows. Failures leave as C++ exceptions, and a local guard releases the
 * compressor and the buffer.
 */
#include "pack/lib/jpeg_writer.h"

#include <cstdio>  // before libjpeg, which needs FILE
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

namespace vorqa::pack {
namespace {

// libjpeg requires that error_exit does not return, and its own version ends the process. The text
// is formatted before the throw, while the compressor still exists.
[[noreturn]] void FailJpeg(j_common_ptr info) {
  char message[JMSG_LENGTH_MAX];
  info->err->format_message(info, message);
  throw std::runtime_error(std::string("cannot encode a JPEG: ") + message);
}

}  // namespace

std::string EncodeJpeg(const engine::Bitmap& picture, const JpegOptions& options) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  errors.error_exit = FailJpeg;
  unsigned char* file = nullptr;
  unsigned long fileSize = 0;
  struct Ending {
    jpeg_compress_struct& info;
    // A reference, because the pointer is still null when the guard is made and libjpeg sets it
    // later.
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
  info.input_components = options.grey ? 1 : 4;
  info.in_color_space = options.grey ? JCS_GRAYSCALE : JCS_EXT_RGBX;
  // Chooses the file's colour space from in_color_space, so that must be set before. It also
  // resets the quality and scans, so those must follow.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, options.quality, true);

  // The scan table must live until the compression ends.
  std::vector<jpeg_scan_info> scans;
  // Explicit scans win; the progressive flag is then not looked at.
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
  const std::vector<engine::Pixel> pixels = picture.Straight();
  std::vector<unsigned char> grey(options.grey ? info.image_width : 0);  // a grey file's red
  while (info.next_scanline < info.image_height) {
    const engine::Pixel* in = &pixels[std::size_t{info.next_scanline} * info.image_width];
    JSAMPROW row = const_cast<JSAMPROW>(&in->r);
    if (options.grey) {
      for (std::size_t x = 0; x < grey.size(); ++x) grey[x] = in[x].r;
      row = grey.data();
    }
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  // Pointer and size are final only after jpeg_finish_compress. The string copies the bytes before
  // the guard frees them.
  return std::string(reinterpret_cast<const char*>(file), fileSize);
}

}  // namespace vorqa::pack
