/*
 * Finds shaders by name and runs one pass of a shader over a texture, with the stored floats, into
 * a new target.
 */
#include "engine/draw/effects/material.h"

#include <fmt/format.h>

#include "engine/draw/gl/renderer.h"
#include "engine/runtime/service.h"

namespace vorqa::engine {

std::shared_ptr<Shader> FindShader(std::string_view name) {
  // An asset of another type also gives null.
  return std::dynamic_pointer_cast<Shader>(FindAsset(fmt::format("shader/{}.glsl", name)));
}

std::shared_ptr<RenderTexture> Material::Apply(const Texture& source, int pass, IVec2 size) const {
  const auto target = std::make_shared<RenderTexture>(size);
  Service<Renderer>().DrawPass(source, *target, shader_->text(), pass, floats_);
  return target;
}

}  // namespace vorqa::engine
