/*
 * Builds GL programs from fragment shader text and caches them by pass and text. Get puts the
 * shared head before the text, and Link joins the result with the one vertex shader.
 */
#include "engine/draw/gl/programs.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

namespace vorqa::engine {
namespace {

// The position's z goes into w, so GL divides by it and interpolates uv in perspective; a z of 1
// leaves a quad flat.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 tint;
void main() {
  gl_Position = vec4(vertexPosition.xy, 0.0, vertexPosition.z);
  uv = vertexUv;
  tint = vertexColor;
})";

// The #line makes the compiler's messages count from the shader's own first line.
constexpr std::string_view kFragmentHead = R"(#version 300 es
#define PASS {}
precision highp float;
uniform sampler2D source;
uniform vec2 texelSize;
in vec2 uv;
in vec4 tint;
out vec4 result;
#line 1
{})";

/// Adds the compiler's complaints, if any, to `problems`.
void Attach(GLuint program, GLenum kind, const char* text, std::string& problems) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  char message[1024] = "";
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  problems += message;
  glAttachShader(program, shader);
  // This only marks it for deletion: GL keeps an attached shader until its program goes.
  glDeleteShader(shader);
}

GLuint Link(const std::string& fragment) {
  const GLuint program = glCreateProgram();
  std::string problems;
  Attach(program, GL_VERTEX_SHADER, kVertexShader, problems);
  Attach(program, GL_FRAGMENT_SHADER, fragment.c_str(), problems);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  glDeleteProgram(program);
  throw std::runtime_error("a shader does not compile: " + problems);
}

}  // namespace

unsigned Programs::Get(std::string_view fragment, int pass) {
  // A new entry is 0, which GL never gives to a program, so a shader whose Link threw is tried
  // again on the next call.
  unsigned& program = programs_[{pass, std::string(fragment)}];
  if (!program) program = Link(fmt::format(kFragmentHead, pass, fragment));
  return program;
}

}  // namespace vorqa::engine
