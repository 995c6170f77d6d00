#include "engine/draw/texture.h"

#include "engine/core/log.h"
#include "engine/draw/gl/video_memory.h"
#include "engine/runtime/service.h"
#include "engine/storage/files.h"

namespace vorqa::engine {

// A file without a readable header is one transparent pixel, so that sizes can be divided by.
Texture::Texture(std::string path, std::string encoded, float density, Holds holds)
    : Asset(std::move(path)), encoded_(std::move(encoded)), holds_(holds), density_(density) {
  const Bitmap::Header header = Bitmap::DecodeHeader(encoded_).value_or(Bitmap::Header{IVec2(1)});
  pixelSize_ = header.size;
  held_.size = pixelSize_;
  isOpaque_ = header.opaque;
}

Texture::Texture(std::string path, Bitmap pixels, float density)
    : Asset(std::move(path)), pixels_(std::move(pixels)), density_(density) {
  if (pixels_.size().x == 0 || pixels_.size().y == 0) pixels_ = Bitmap(IVec2(1));
  pixelSize_ = pixels_.size();
  held_.size = pixelSize_;
}

Texture::Texture(std::string path, IVec2 pixelSize)
    : Asset(std::move(path)), pixelSize_(pixelSize) {
  held_.size = pixelSize_;
}

Texture::~Texture() = default;

// Where nothing has been drawn yet, as in most runs off screen, nothing may ever be.
void Texture::Preload(bool isForNextFrame) const {
  if (auto* memory = FindService<VideoMemory>()) memory->Preload(*this, isForNextFrame);
}

void Texture::Unload() const { placement_.reset(); }

Bitmap Texture::ReadPixels() const {
  if (pixels_.size() == pixelSize_) return pixels_;
  if (std::optional<Bitmap> decoded = Decode({})) return std::move(*decoded);
  LogError("The picture {} is damaged", path());
  return Bitmap(pixelSize_);
}

Bitmap Texture::ReadPixels(const Held& held) const {
  if (held == Held{.size = pixelSize_}) return ReadPixels();
  // The file counts its rows from the top.
  const Vec2 size(pixelSize_);
  const Rect from{Vec2(held.part.min.x, 1 - held.part.max.y) * size,
                  Vec2(held.part.max.x, 1 - held.part.min.y) * size};
  if (auto decoded = Decode(Bitmap::Part{from, held.size})) return std::move(*decoded);
  LogError("The picture {} is damaged", path());
  return Bitmap(held.size);
}

void Texture::ReadFrom(std::filesystem::path file) {
  file_ = std::move(file);
  std::string().swap(encoded_);  // an empty string assigned would leave it its room
}

std::optional<Bitmap> Texture::Decode(const std::optional<Bitmap::Part>& part) const {
  std::string read;
  if (!file_.empty()) {
    try {
      read = ReadFile(file_);
    } catch (const std::exception& error) {
      LogError("{}", error.what());
    }
  }
  const std::string_view encoded = file_.empty() ? std::string_view(encoded_) : read;
  return part ? Bitmap::Decode(encoded, *part) : Bitmap::Decode(encoded);
}

// The parts are widened to whole pixels of the picture, so that a picture shown whole is kept
// whole, and shown at its own size is kept as it is.
void Texture::ShowAt(Vec2 pixels, Rect part) const {
  // A picture scaled to nothing, as in a turn or a panel's opening, says nothing of its size.
  if (holds_ != Holds::WhatIsShown || !(pixels.x >= 1 && pixels.y >= 1)) return;
  part = {glm::clamp(part.min, 0.f, 1.f), glm::clamp(part.max, 0.f, 1.f)};
  if (part.min.x >= part.max.x || part.min.y >= part.max.y) return;
  const Vec2 size(pixelSize_);
  const bool isFirst = shownScale_ == Vec2(0);
  shownScale_ = glm::max(shownScale_, pixels / size);
  shownPart_ =
      isFirst ? part : Rect{glm::min(shownPart_.min, part.min), glm::max(shownPart_.max, part.max)};

  const Vec2 low = glm::floor(shownPart_.min * size), high = glm::ceil(shownPart_.max * size);
  const Vec2 span = high - low;
  // A size that comes out a hair above a whole number would take a row of its own.
  constexpr float kSlack = 1e-3f;
  const IVec2 kept(glm::clamp(glm::ceil(span * shownScale_ - kSlack), Vec2(1), span));
  held_ = {{low / size, high / size}, kept};
}

}  // namespace vorqa::engine
