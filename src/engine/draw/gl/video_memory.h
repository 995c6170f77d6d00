#pragma once

#include <memory>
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
  void Load(Placement& placement);
  void Preload(const Texture& texture) { Load(atlas_.Reserve(texture)); }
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
  bool workerHasContext_ = false;
  /// The first has the loading context, if there is one, and uploads the large pictures.
  std::vector<std::unique_ptr<Worker>> workers_;
  std::size_t nextDecoder_ = 0;
};

}  // namespace vorqa::engine
