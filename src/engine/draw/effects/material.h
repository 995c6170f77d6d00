#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/draw/effects/render_texture.h"

namespace vorqa::engine {

/// The text of a fragment shader in GLSL ES 3.00. It reads `uv`, `source` and `texelSize`, writes
/// `result`, and tells its passes apart by the macro `PASS`.
using Shader = TextAsset;

/// The shader "shader/<name>.glsl", or null.
std::shared_ptr<Shader> FindShader(std::string_view name);

/// A shader with values for its float uniforms.
class Material {
 public:
  explicit Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  /// Draws `source` through one pass into a new texture. Throws when the shader is wrong.
  std::shared_ptr<RenderTexture> Apply(const Texture& source, int pass, IVec2 size) const;

 private:
  std::shared_ptr<Shader> shader_;
  std::map<std::string, float> floats_;
};

}  // namespace vorqa::engine
