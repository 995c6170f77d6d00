#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/effects/render_texture.h"
#include "engine/draw/gl/programs.h"
#include "engine/draw/list/draw_list.h"

namespace vorqa::engine {

/// Draws lists with GLES 3; a service. Software GL pays for every pixel, so it samples one mipmap
/// level, blends only what is translucent, and skips what lies under an opaque backdrop.
class Renderer {
 public:
  Renderer();

  /// Gets the pictures that the list shows into video memory; drawing does this by itself. Gives
  /// the batches from the topmost opaque backdrop on.
  std::span<const Batch> Prepare(const DrawList& list);
  /// Draws into the part of the window's next picture that `view` names, with black around it.
  void DrawToWindow(const DrawList& list, IVec2 windowSize, Slot view);
  /// The same for a picture of the view's size.
  void CopyToWindow(const RenderTexture& picture, IVec2 windowSize, Slot view);
  /// Leaves the target as it is outside `part`.
  void Draw(const DrawList& list, const RenderTexture& target, const Rect& part = kWholeScreen);
  void DrawPass(const Texture& source, const RenderTexture& target, std::string_view shader,
                int pass, const std::map<std::string, float>& floats);
  Bitmap Read(const RenderTexture& target);

  /// How many sheets hold video memory, as of the last drawing.
  std::size_t SheetCount() const { return sheets_.size(); }

 private:
  struct Resident {
    std::weak_ptr<Sheet> sheet;
    unsigned glName;
  };

  void DrawBatches(const DrawList& list, IVec2 size, bool mustClear);
  void DrawBatch(const Batch& batch, IVec2 size);
  void DrawQuads(std::span<const DrawVertex> vertices);
  void Target(const RenderTexture& target);
  /// Binds the picture's sheet, with the picture on it.
  const Placement& Bind(const Texture& texture);
  void Allocate(const std::shared_ptr<Sheet>& sheet);
  void FreeUnusedSheets();

  // GL objects that are not sheets go with the context.
  Atlas& atlas_;
  Programs programs_;
  unsigned pictureProgram_ = 0, plainProgram_ = 0;
  unsigned framebuffer_ = 0;
  std::vector<Resident> sheets_;
};

}  // namespace vorqa::engine
