#pragma once

#include <map>
#include <string>

#include "engine/draw/effects/render_texture.h"
#include "engine/draw/gl/programs.h"
#include "engine/draw/list/draw_list.h"

namespace vorqa::engine {

class VideoMemory;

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
  /// Draws only `part` of that view again, and gives its pixels in the window.
  Slot RedrawInWindow(const DrawList& list, Slot view, const Rect& part);
  /// Leaves the target as it is outside `part`.
  void Draw(const DrawList& list, const RenderTexture& target, const Rect& part = kWholeScreen);
  void DrawPass(const Texture& source, const RenderTexture& target, std::string_view shader,
                int pass, const std::map<std::string, float>& floats);
  Bitmap Read(const RenderTexture& target);

 private:
  Slot DrawPart(const DrawList& list, Slot view, const Rect& part);
  void DrawBatches(const DrawList& list, IVec2 size, bool mustClear);
  void DrawBatch(const Batch& batch, IVec2 size);
  void DrawQuads(std::span<const DrawVertex> vertices);
  void Target(const RenderTexture& target);

  // GL objects that are not sheets go with the context.
  Atlas& atlas_;
  VideoMemory& memory_;
  Programs programs_;
  unsigned pictureProgram_ = 0, plainProgram_ = 0;
  unsigned framebuffer_ = 0;
};

}  // namespace vorqa::engine
