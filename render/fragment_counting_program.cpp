#include "render/fragment_counting_program.h"

#include <stdexcept>
#include <string>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

namespace brismere {

namespace {

// GL_MODULATE as the fixed pipeline does it, with the texture coordinate
// divided by its q as the fixed pipeline divides it. The coverage level is
// the one draw_coverage adds, so both count alike.
constexpr const char* fragment_source = R"(#version 120
uniform sampler2D picture;
uniform bool textured;
void main() {
  vec4 texel = textured ? texture2DProj(picture, gl_TexCoord[0]) : vec4(1.0);
  gl_FragData[0] = gl_Color * texel;
  gl_FragData[1] = vec4(1.0 / 255.0);
}
)";

// What building a shader or linking a program needs to report its outcome.
struct build_step {
  const char* doing;
  GLenum status;
  void (*get)(GLuint, GLenum, GLint*);
  void (*get_log)(GLuint, GLsizei, GLsizei*, GLchar*);
  void (*remove)(GLuint);
};
const build_step compiling{"compile", GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog,
                           glDeleteShader};
const build_step linking{"link", GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog,
                         glDeleteProgram};

// Throws, with the renderer's own words, unless `step` went well for
// `object`, which goes then.
void require(const build_step& step, GLuint object) {
  GLint done = GL_FALSE;
  step.get(object, step.status, &done);
  if (done == GL_TRUE) return;
  GLint length = 0;
  step.get(object, GL_INFO_LOG_LENGTH, &length);
  std::string log(std::size_t(length > 0 ? length : 0), '\0');
  step.get_log(object, length, nullptr, log.data());
  while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
  step.remove(object);
  throw std::runtime_error(std::string("the renderer cannot ") + step.doing +
                           " the overdraw counting shader: " + log);
}

}  // namespace

fragment_counting_program::fragment_counting_program() {
  const GLuint shader = glCreateShader(GL_FRAGMENT_SHADER);
  glShaderSource(shader, 1, &fragment_source, nullptr);
  glCompileShader(shader);
  require(compiling, shader);
  program_ = glCreateProgram();
  glAttachShader(program_, shader);
  glLinkProgram(program_);
  // The program keeps what it linked.
  glDeleteShader(shader);
  require(linking, program_);
  textured_ = glGetUniformLocation(program_, "textured");
  GLint previous = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
  glUseProgram(program_);
  // The texture unit the particles' textures are bound to.
  glUniform1i(glGetUniformLocation(program_, "picture"), 0);
  glUseProgram(GLuint(previous));
}

fragment_counting_program::~fragment_counting_program() { glDeleteProgram(program_); }

fragment_counting_program::counting::counting(const fragment_counting_program& program) {
  glGetIntegerv(GL_CURRENT_PROGRAM, &previous_program_);
  glPushAttrib(GL_COLOR_BUFFER_BIT);
  const GLfloat none[4] = {0, 0, 0, 0};
  glClearBufferfv(GL_COLOR, 1, none);
  glEnablei(GL_BLEND, 1);
  glBlendFunci(1, GL_ONE, GL_ONE);
  glUseProgram(program.program_);
}

fragment_counting_program::counting::~counting() {
  glUseProgram(GLuint(previous_program_));
  glPopAttrib();
}

void fragment_counting_program::follow_bound_texture() const {
  GLint width = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glUniform1i(textured_, width > 0 ? 1 : 0);
}

}  // namespace brismere
