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

bool IsOpaque(const Batch& batch) {
  return !batch.translucent && (!batch.sheet || batch.sheet->opaque);
}

bool CoversScreen(const Batch& batch) { return batch.fillsScreen && IsOpaque(batch); }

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
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0, 0, 0, 1);
  glDisable(GL_DITHER);
}

void Renderer::DrawToWindow(const DrawList& list, IVec2 windowSize, Slot view) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(view.origin.x, view.origin.y, view.size.x, view.size.y);
  DrawBatches(list, view.size, view.size != windowSize);
}

Slot Renderer::RedrawInWindow(const DrawList& list, Slot view, const Rect& part) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return DrawPart(list, view, part);
}

void Renderer::Draw(const DrawList& list, const RenderTexture& target, const Rect& part) {
  Target(target);
  DrawPart(list, {{}, target.PixelSize()}, part);
}

Slot Renderer::DrawPart(const DrawList& list, Slot view, const Rect& part) {
  const Vec2 halfSize = Vec2(view.size) / 2.f;
  const IVec2 from = glm::max(glm::floor((part.min + 1.f) * halfSize), 0.f);
  const IVec2 to = glm::min(glm::ceil((part.max + 1.f) * halfSize), Vec2(view.size));
  const Slot pixels{view.origin + from, glm::max(to - from, 0)};
  glViewport(view.origin.x, view.origin.y, view.size.x, view.size.y);
  glScissor(pixels.origin.x, pixels.origin.y, pixels.size.x, pixels.size.y);
  glEnable(GL_SCISSOR_TEST);
  DrawBatches(list, view.size, false);
  glDisable(GL_SCISSOR_TEST);
  return pixels;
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

void Renderer::DrawBatches(const DrawList& list, IVec2 size, bool mustClear) {
  const std::span<const Batch> batches = Prepare(list);
  if (mustClear || batches.empty() || !CoversScreen(batches.front())) glClear(GL_COLOR_BUFFER_BIT);
  for (const Batch& batch : batches) DrawBatch(batch, size);
}

void Renderer::DrawBatch(const Batch& batch, IVec2 size) {
  glUseProgram(batch.sheet ? pictureProgram_ : plainProgram_);
  if (batch.sheet) {
    glBindTexture(GL_TEXTURE_2D, batch.sheet->glName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    NeedsMipmaps(batch, size) ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  }
  IsOpaque(batch) ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
  DrawQuads(batch.vertices);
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
