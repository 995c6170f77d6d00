#include "engine/draw/gl/video_memory.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <future>
#include <thread>
#include <utility>

#include "engine/draw/gl/surface.h"
#include "engine/runtime/service.h"

namespace vorqa::engine {
namespace {

/// Threads that decode pictures, at most.
constexpr int kDecoders = 4;

void Decode(Placement& placement) {
  Bitmap pixels = placement.texture->ReadPixels(placement.held);
  if (placement.HasOwnSheet()) {
    placement.opaque = pixels.IsOpaque();
  } else {
    pixels = pixels.Extended(placement.slot.size, IVec2(placement.padding));
  }
  placement.levels.push_back(std::move(pixels));
  while (std::ssize(placement.levels) < placement.sheet->levels)
    placement.levels.push_back(placement.levels.back().Halved());
}

/// Leaves the sheet bound.
void Allocate(const Sheet& sheet) {
  glBindTexture(GL_TEXTURE_2D, sheet.glName);
  glTexStorage2D(GL_TEXTURE_2D, sheet.levels, GL_RGBA8, sheet.size.x, sheet.size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

/// Moves what has been decoded, if anything, to the bound sheet.
void Upload(Placement& placement) {
  for (int level = 0; const Bitmap& pixels : std::exchange(placement.levels, {})) {
    const IVec2 origin = placement.slot.origin >> level;
    glTexSubImage2D(GL_TEXTURE_2D, level++, origin.x, origin.y, pixels.size().x, pixels.size().y,
                    GL_RGBA, GL_UNSIGNED_BYTE, pixels.Row(0));
  }
}

/// In whichever context is current.
void UploadOwnSheet(Placement& placement) {
  Allocate(*placement.sheet);
  Upload(placement);
  glBindTexture(GL_TEXTURE_2D, 0);  // a sheet that some context has bound cannot be freed
  glFinish();                       // only then may another context draw from it
}

}  // namespace

VideoMemory::VideoMemory() : atlas_(Service<Atlas>()), surface_(Service<Surface>()) {}

const Placement& VideoMemory::Bind(const Texture& texture) {
  Placement& placement = atlas_.Place(texture);
  if (!placement.uploaded) {
    if (placement.loading) {
      std::exchange(placement.loading, nullptr)->Finish();
      if (placement.uploading) std::exchange(placement.uploading, nullptr)->Finish();
    } else {
      Decode(placement);
    }
    // The renderer reads the sheet while pictures are being decoded, so it learns what the pixels
    // say only here; what the header said, it knew from the start.
    if (placement.HasOwnSheet()) placement.sheet->opaque = placement.opaque;
  }
  if (!placement.sheet->glName) {
    Name(placement.sheet);
    Allocate(*placement.sheet);
  }
  glBindTexture(GL_TEXTURE_2D, placement.sheet->glName);
  Upload(placement);
  placement.uploaded = true;
  return placement;
}

// A page may be drawn from at any moment, so only the main thread writes to one.
void VideoMemory::Load(Placement& placement, bool isForNextFrame) {
  if (placement.uploaded || placement.loading) return;
  if (!decoders_) StartWorkers();
  if (!placement.HasOwnSheet() || !uploaderHasContext_) {
    placement.loading = decoders_->Add([&placement] { Decode(placement); }, isForNextFrame);
    return;
  }
  Name(placement.sheet);
  const auto decodeAndUpload = [&placement, &uploader = *uploader_, isForNextFrame] {
    Decode(placement);
    placement.uploading = uploader.Add([&placement] { UploadOwnSheet(placement); }, isForNextFrame);
  };
  placement.loading = decoders_->Add(decodeAndUpload, isForNextFrame);
}

bool VideoMemory::IsPreloading() const {
  return decoders_ && (decoders_->IsBusy() || uploader_->IsBusy());
}

// A frame's new pictures are decoded by several threads at once, and by this one.
void VideoMemory::StartWorkers() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  decoders_.emplace(nullptr, std::clamp(cores - 1, 1, kDecoders));
  uploader_.emplace([this] {
    if (uploaderHasContext_) surface_.UseLoadingContext(false);
  });
  if (!surface_.AddLoadingContext()) return;
  // SDL's video functions are for one thread at a time, so this one waits.
  const auto taken = std::make_shared<std::promise<bool>>();
  std::future<bool> answer = taken->get_future();
  uploader_->Add([this, taken] { taken->set_value(surface_.UseLoadingContext(true)); });
  uploaderHasContext_ = answer.get();
}

void VideoMemory::Name(const std::shared_ptr<Sheet>& sheet) {
  glGenTextures(1, &sheet->glName);
  sheets_.push_back({sheet, sheet->glName});
}

void VideoMemory::FreeUnusedSheets() {
  std::erase_if(sheets_, [](const Resident& resident) {
    if (resident.sheet.expired()) glDeleteTextures(1, &resident.glName);
    return resident.sheet.expired();
  });
}

}  // namespace vorqa::engine
