#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/draw/list/atlas.h"
#include "engine/runtime/worker.h"

namespace vorqa::engine {

class Surface;

/// Gets pictures onto the sheets that the Atlas has chosen for them; a service.
class VideoMemory {
 public:
  VideoMemory();

  /// Binds the picture's sheet, with the picture on it. Waits if that is still being loaded.
  const Placement& Bind(const Texture& texture);
  /// Has another thread decode the picture, and upload it if it has a sheet of its own.
  void Load(Placement& placement, bool isForNextFrame = false);
  void Preload(const Texture& texture, bool isForNextFrame = false) {
    Load(atlas_.Reserve(texture), isForNextFrame);
  }
  bool IsPreloading() const;

  void FreeUnusedSheets();
  /// How many sheets hold video memory.
  std::size_t SheetCount() const { return sheets_.size(); }

 private:
  struct Resident {
    std::weak_ptr<Sheet> sheet;
    unsigned glName;
  };

  void Name(const std::shared_ptr<Sheet>& sheet);
  void StartWorkers();

  Atlas& atlas_;
  Surface& surface_;
  std::vector<Resident> sheets_;
  bool uploaderHasContext_ = false;
  /// Both start with the first load. The uploader has the loading context, if there is one, and
  /// outlives the decoders, which hand it work.
  std::optional<Worker> uploader_, decoders_;
};

}  // namespace vorqa::engine
