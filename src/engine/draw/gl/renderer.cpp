#include "engine/draw/gl/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "engine/draw/gl/video_memory.h"
#include "engine/runtime/service.h"

namespace vorqa::engine {
namespace {

// The bias keeps a level until it is shown at half its size, which bilinear filtering still takes
// without shimmer; the next level would be magnified, and blurred.
constexpr std::string_view kPictureShader =
    "void main() { result = texture(source, uv, -0.55) * tint; }";
constexpr std::string_view kPlainShader = "void main() { result = tint; }";

constexpr std::size_t kQuadsPerCall = 4096;

void SetUpQuadBuffers() {
  std::vector<GLushort> indices;
  for (std::size_t quad = 0; quad < kQuadsPerCall; ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * quad + corner);
  }
  GLuint buffers[2];
  glGenBuffers(2, buffers);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[0]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);

  const auto attribute = [](GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(DrawVertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 3, GL_FLOAT, offsetof(DrawVertex, position));
  attribute(1, 2, GL_FLOAT, offsetof(DrawVertex, uv));
  attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
}

/// The colour of the list's quad at that index when it is a plain black shade over the whole
/// screen, premultiplied as it is.
std::optional<Pixel> ShadeAt(const DrawList& list, std::size_t index) {
  for (const Batch& batch : list.Batches()) {
    if (index >= batch.uses.size()) {
      index -= batch.uses.size();
      continue;
    }
    if (batch.sheet || !batch.fillsScreen) return {};
    const auto quad = std::span(batch.vertices).subspan(4 * index, 4);
    const Pixel color = quad[0].color;
    const bool isShade =
        color.r == 0 && color.g == 0 && color.b == 0 && FillsScreen(quad) &&
        std::ranges::all_of(quad, [&](const DrawVertex& corner) { return corner.color == color; });
    return isShade ? std::optional(color) : std::nullopt;
  }
  return {};
}

bool IsOpaque(const Batch& batch) {
  return !batch.translucent && (!batch.sheet || batch.sheet->opaque);
}

bool CoversScreen(const Batch& batch) { return batch.fillsScreen && IsOpaque(batch); }

/// The quads of the batches that `prepared`, a part of the list's, leaves out at its start.
std::size_t QuadsBefore(const DrawList& list, std::span<const Batch> prepared) {
  std::size_t quads = 0;
  for (const Batch& batch : list.Batches().first(prepared.data() - list.Batches().data()))
    quads += batch.uses.size();
  return quads;
}

/// Choosing a level for every pixel is wasted on a backdrop that is shown near its own size.
bool NeedsMipmaps(const Batch& batch, IVec2 screen) {
  const bool isBackdrop = batch.fillsScreen && batch.sheet->opaque;
  return !isBackdrop || batch.sheet->size.y > 2 * screen.y;
}

}  // namespace

Renderer::Renderer() : atlas_(Service<Atlas>()), memory_(Service<VideoMemory>()) {
  pictureProgram_ = programs_.Get(kPictureShader);
  plainProgram_ = programs_.Get(kPlainShader);
  SetUpQuadBuffers();
  glGenFramebuffers(1, &framebuffer_);
  glGenFramebuffers(1, &layerFramebuffer_);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0, 0, 0, 1);
  glDisable(GL_DITHER);
}

// Software GL loses the first thing drawn into a buffer that a swap has just given a new size, and
// the bars need clearing anyway; a clear of a whole buffer is cheap next to the drawing.
void Renderer::DrawToWindow(const DrawList& list, Slot view) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(view.origin.x, view.origin.y, view.size.x, view.size.y);
  DrawBatches(Prepare(list), view.size, /*mustClear=*/true);
}

Slot Renderer::RedrawInWindow(const DrawList& list, Slot view, const Rect& part,
                              std::size_t steady) {
  return DrawPart(list, nullptr, view, part, steady);
}

void Renderer::Draw(const DrawList& list, const RenderTexture& target, const Rect& part,
                    std::size_t steady) {
  DrawPart(list, &target, {{}, target.PixelSize()}, part, steady);
}

Slot Renderer::DrawPart(const DrawList& list, const RenderTexture* target, Slot view,
                        const Rect& part, std::size_t steady) {
  const Vec2 halfSize = Vec2(view.size) / 2.f;
  const IVec2 from = glm::max(glm::floor((part.min + 1.f) * halfSize), 0.f);
  const IVec2 to = glm::min(glm::ceil((part.max + 1.f) * halfSize), Vec2(view.size));
  const Slot pixels{view.origin + from, glm::max(to - from, 0)};

  const std::span<const Batch> batches = Prepare(list);
  // A draw that names no steady quads leaves the layer alone.
  const auto fits = [&] { return steady > 0 && LayerFits(list, batches, view.size); };
  if (steady > 0 && pixels.size == view.size && !(fits() && layer_.quads >= steady)) {
    BuildLayer(list, batches, steady, view.size);
  }
  BindTarget(target);
  glViewport(view.origin.x, view.origin.y, view.size.x, view.size.y);
  glScissor(pixels.origin.x, pixels.origin.y, pixels.size.x, pixels.size.y);
  glEnable(GL_SCISSOR_TEST);
  if (fits()) {
    DrawFrom(list, batches, layer_.quads + CopyLayer(list, target, view), view.size);
  } else {
    DrawBatches(batches, view.size, false);
  }
  glDisable(GL_SCISSOR_TEST);
  return pixels;
}

// A shade that darkens the whole screen, such as the hint's, is the layer's picture times a colour.
// Drawing the layer so tinted costs software GL one pass over the screen in place of two.
std::size_t Renderer::CopyLayer(const DrawList& list, const RenderTexture* target, Slot view) {
  const std::optional<Pixel> shade = ShadeAt(list, layer_.quads);
  if (!shade) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, layerFramebuffer_);
    const IVec2 end = view.origin + view.size;
    glBlitFramebuffer(0, 0, view.size.x, view.size.y, view.origin.x, view.origin.y, end.x, end.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    BindTarget(target);
    return 0;
  }
  const Pixel tint(255 - shade->a, 255 - shade->a, 255 - shade->a, 255);
  const auto corner = [&](Vec2 at) { return DrawVertex{{at * 2.f - 1.f, 1}, at, tint}; };
  glUseProgram(pictureProgram_);
  glBindTexture(GL_TEXTURE_2D, memory_.Bind(*layer_.picture).sheet->glName);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
  glDisable(GL_BLEND);
  DrawQuads(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
  return 1;
}

void Renderer::BindTarget(const RenderTexture* target) {
  target ? Target(*target) : glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::DrawPass(const Texture& source, const RenderTexture& target, std::string_view shader,
                        int pass, const std::map<std::string, float>& floats) {
  memory_.FreeUnusedSheets();
  Target(target);
  const Placement& placement = memory_.Bind(source);
  const GLuint program = programs_.Get(shader, pass);
  glUseProgram(program);
  const Vec2 texel = 1.f / Vec2(placement.sheet->size);
  glUniform2f(glGetUniformLocation(program, "texelSize"), texel.x, texel.y);
  for (const auto& [name, value] : floats) {
    glUniform1f(glGetUniformLocation(program, name.c_str()), value);
  }

  const auto corner = [&](Vec2 at) {
    return DrawVertex{
        {at * 2.f - 1.f, 1}, glm::mix(placement.uvMin, placement.uvMax, at), Pixel(255)};
  };
  glDisable(GL_BLEND);
  DrawQuads(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

Bitmap Renderer::Read(const RenderTexture& target) {
  Target(target);
  const IVec2 size = target.PixelSize();
  Bitmap pixels(size);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Row(0));
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(pixels.Row(y), pixels.Row(y + 1), pixels.Row(size.y - 1 - y));
  }
  return pixels;
}

std::span<const Batch> Renderer::Prepare(const DrawList& list) {
  memory_.FreeUnusedSheets();
  // New pictures are loaded by the loading threads from the bottom up, and by this one from the top
  // down, so that it never waits for one that is hidden. What lies below a picture that is known to
  // cover the screen is not loaded at all.
  const std::span<const Batch> batches = list.Batches();
  std::size_t lowest = batches.size();
  while (lowest > 0 && !CoversScreen(batches[lowest - 1])) --lowest;
  for (const Batch& batch : batches.subspan(lowest > 0 ? lowest - 1 : 0)) {
    for (const Batch::Use& use : batch.uses) {
      if (use.texture) memory_.Load(atlas_.Place(*use.texture), /*isForNextFrame=*/true);
    }
  }
  for (const Texture* texture : list.Soon()) memory_.Preload(*texture);
  for (std::size_t i = batches.size(); i-- > 0;) {
    for (const Batch::Use& use : batches[i].uses) {
      if (!use.texture) continue;
      if (!atlas_.Place(*use.texture).uploaded || !batches[i].sheet->glName)
        memory_.Bind(*use.texture);
    }
    if (CoversScreen(batches[i])) return batches.subspan(i);
  }
  return batches;
}

void Renderer::DrawBatches(std::span<const Batch> batches, IVec2 size, bool mustClear) {
  if (mustClear || batches.empty() || !CoversScreen(batches.front())) glClear(GL_COLOR_BUFFER_BIT);
  for (const Batch& batch : batches) DrawBatch(batch, size);
}

void Renderer::DrawFrom(const DrawList& list, std::span<const Batch> batches, std::size_t from,
                        IVec2 size) {
  std::size_t at = QuadsBefore(list, batches);
  for (const Batch& batch : batches) {
    if (at + batch.uses.size() > from) DrawBatch(batch, size, from > at ? from - at : 0);
    at += batch.uses.size();
  }
}

void Renderer::DrawBatch(const Batch& batch, IVec2 size, std::size_t fromQuad, std::size_t toQuad) {
  const BatchState state = StateOf(batch, size);
  glUseProgram(state.sheet ? pictureProgram_ : plainProgram_);
  if (state.sheet) {
    glBindTexture(GL_TEXTURE_2D, state.sheet->glName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    state.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  }
  state.blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  toQuad = std::min(toQuad, batch.uses.size());
  DrawQuads(std::span(batch.vertices).subspan(4 * fromQuad, 4 * (toQuad - fromQuad)));
}

Renderer::BatchState Renderer::StateOf(const Batch& batch, IVec2 size) {
  return {batch.sheet, !IsOpaque(batch), batch.sheet && NeedsMipmaps(batch, size)};
}

// The layer is cleared, since its first batch need not cover the screen by its first quads.
void Renderer::BuildLayer(const DrawList& list, std::span<const Batch> batches, std::size_t quads,
                          IVec2 size) {
  std::size_t at = QuadsBefore(list, batches);
  if (quads <= at) return;
  glBindFramebuffer(GL_FRAMEBUFFER, layerFramebuffer_);
  if (!layer_.picture || layer_.picture->PixelSize() != size) {
    layer_.picture = std::make_unique<RenderTexture>(size);
    const GLuint name = memory_.Bind(*layer_.picture).sheet->glName;
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
  }
  layer_.list = list;
  layer_.quads = quads;
  layer_.first = batches.data() - list.Batches().data();
  layer_.states.clear();
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_COLOR_BUFFER_BIT);
  for (const Batch& batch : batches) {
    if (at >= quads) break;
    layer_.states.push_back(StateOf(batch, size));
    DrawBatch(batch, size, 0, quads - at);
    at += batch.uses.size();
  }
}

bool Renderer::LayerFits(const DrawList& list, std::span<const Batch> batches, IVec2 size) const {
  if (!layer_.picture || layer_.picture->PixelSize() != size) return false;
  const std::size_t first = batches.data() - list.Batches().data();
  if (first != layer_.first || list.SharedStart(layer_.list) < layer_.quads) return false;
  for (std::size_t i = 0; i < layer_.states.size(); ++i) {
    if (StateOf(batches[i], size) != layer_.states[i]) return false;
  }
  return true;
}

void Renderer::DrawQuads(std::span<const DrawVertex> vertices) {
  while (!vertices.empty()) {
    const auto part = vertices.first(std::min(vertices.size(), 4 * kQuadsPerCall));
    glBufferData(GL_ARRAY_BUFFER, part.size_bytes(), part.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, part.size() / 4 * 6, GL_UNSIGNED_SHORT, nullptr);
    vertices = vertices.subspan(part.size());
  }
}

void Renderer::Target(const RenderTexture& target) {
  const Sheet& sheet = *memory_.Bind(target).sheet;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sheet.glName, 0);
  glViewport(0, 0, sheet.size.x, sheet.size.y);
}

}  // namespace vorqa::engine
