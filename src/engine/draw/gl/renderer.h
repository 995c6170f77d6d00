#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/effects/render_texture.h"
#include "engine/draw/gl/programs.h"
#include "engine/draw/list/draw_list.h"

namespace vorqa::engine {

class VideoMemory;

/// Draws lists with GLES 3; a service. Software GL pays for every pixel, so it samples one mipmap
/// level, blends only what is translucent, skips what lies under an opaque backdrop, and copies
/// what stays the same under a change that covers the screen, such as a fade.
class Renderer {
 public:
  Renderer();

  /// Gets the pictures that the list shows into video memory; drawing does this by itself. Gives
  /// the batches from the topmost opaque backdrop on.
  std::span<const Batch> Prepare(const DrawList& list);
  /// Draws into the part of the window's next picture that `view` names, with black around it.
  void DrawToWindow(const DrawList& list, Slot view);
  /// Draws only `part` of that view again, and gives its pixels in the window. `steady` is how
  /// many of the list's first quads are expected to stay as they are; see Draw.
  Slot RedrawInWindow(const DrawList& list, Slot view, const Rect& part, std::size_t steady = 0);
  /// Leaves the target as it is outside `part`. When `part` is all of it, the list's first `steady`
  /// quads are also drawn into a picture of their own, a layer. Later draws that name steady quads
  /// copy the layer for as long as their lists begin with its quads, which costs software GL far
  /// less than drawing them.
  void Draw(const DrawList& list, const RenderTexture& target, const Rect& part = kWholeScreen,
            std::size_t steady = 0);
  void DrawPass(const Texture& source, const RenderTexture& target, std::string_view shader,
                int pass, const std::map<std::string, float>& floats);
  Bitmap Read(const RenderTexture& target);

 private:
  /// What GL is set to for a batch.
  struct BatchState {
    const Sheet* sheet = nullptr;
    bool blends = false, mipmaps = false;

    bool operator==(const BatchState&) const = default;
  };
  /// The picture of the first quads of a list. It lives as long as the Renderer: 4 bytes a pixel.
  struct Layer {
    std::unique_ptr<RenderTexture> picture;
    DrawList list;
    /// How many of the list's quads it shows, counted from its first batch; those under its topmost
    /// backdrop count, but are not drawn.
    std::size_t quads = 0;
    /// Of the batches from its topmost backdrop to the one with its last quad.
    std::vector<BatchState> states;
    /// The index of that backdrop's batch.
    std::size_t first = 0;
  };

  /// Into the window when `target` is null.
  Slot DrawPart(const DrawList& list, const RenderTexture* target, Slot view, const Rect& part,
                std::size_t steady);
  /// Puts the layer into the bound target, and gives how many of the quads that follow it that
  /// has drawn too.
  std::size_t CopyLayer(const DrawList& list, const RenderTexture* target, Slot view);
  void BindTarget(const RenderTexture* target);
  void DrawBatches(std::span<const Batch> batches, IVec2 size, bool mustClear);
  /// Draws the quads of prepared batches from the `from`th of the list on, over what is there.
  void DrawFrom(const DrawList& list, std::span<const Batch> batches, std::size_t from, IVec2 size);
  void DrawBatch(const Batch& batch, IVec2 size, std::size_t fromQuad = 0,
                 std::size_t toQuad = SIZE_MAX);
  static BatchState StateOf(const Batch& batch, IVec2 size);
  void BuildLayer(const DrawList& list, std::span<const Batch> batches, std::size_t quads,
                  IVec2 size);
  bool LayerFits(const DrawList& list, std::span<const Batch> batches, IVec2 size) const;
  void DrawQuads(std::span<const DrawVertex> vertices);
  void Target(const RenderTexture& target);

  // GL objects that are not sheets go with the context.
  Atlas& atlas_;
  VideoMemory& memory_;
  Programs programs_;
  unsigned pictureProgram_ = 0, plainProgram_ = 0;
  unsigned framebuffer_ = 0, layerFramebuffer_ = 0;
  Layer layer_;
};

}  // namespace vorqa::engine
