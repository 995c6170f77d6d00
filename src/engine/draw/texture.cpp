#include "engine/draw/texture.h"

#include "engine/core/log.h"
#include "engine/draw/gl/video_memory.h"
#include "engine/runtime/service.h"

namespace vorqa::engine {

// A file without a readable header is one transparent pixel, so that sizes can be divided by.
Texture::Texture(std::string path, std::string encoded, float density)
    : Asset(std::move(path)), encoded_(std::move(encoded)), density_(density) {
  const Bitmap::Header header = Bitmap::DecodeHeader(encoded_).value_or(Bitmap::Header{IVec2(1)});
  pixelSize_ = header.size;
  isOpaque_ = header.opaque;
}

Texture::Texture(std::string path, Bitmap pixels, float density)
    : Asset(std::move(path)), pixels_(std::move(pixels)), density_(density) {
  if (pixels_.size().x == 0 || pixels_.size().y == 0) pixels_ = Bitmap(IVec2(1));
  pixelSize_ = pixels_.size();
}

Texture::Texture(std::string path, IVec2 pixelSize)
    : Asset(std::move(path)), pixelSize_(pixelSize) {}

Texture::~Texture() = default;

// Where nothing has been drawn yet, as in most runs off screen, nothing may ever be.
void Texture::Preload(bool isForNextFrame) const {
  if (auto* memory = FindService<VideoMemory>()) memory->Preload(*this, isForNextFrame);
}

void Texture::Unload() const { placement_.reset(); }

Bitmap Texture::ReadPixels() const {
  if (pixels_.size() == pixelSize_) return pixels_;
  if (std::optional<Bitmap> decoded = Bitmap::Decode(encoded_)) return std::move(*decoded);
  LogError("The picture {} is damaged", path());
  return Bitmap(pixelSize_);
}

}  // namespace vorqa::engine
