/*
 * Draws into a floating-point framebuffer object and reads the result back in bands of rows. The
 * constructor allocates the buffers and checks that they form a complete framebuffer, so capture
 * can bind and draw at once. Each capture saves the bindings it changes, runs the caller's
 * drawing, then passes the picture and, if asked for, the coverage through one shared band reader.
 */
#include "render/framebuffer_target.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

namespace brismere {

namespace {

std::string size_text(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

// Bands of about a million pixels: 16 MB of floats, whatever the picture's size.
constexpr std::size_t pixels_per_band = std::size_t(1) << 20;

}  // namespace

framebuffer_target::framebuffer_target(int width, int height, target_layers layers)
    : width_(width), height_(height) {
  // Refusing a zero width here also keeps read_bands from dividing by it.
  if (width < 1 || height < 1)
    throw std::runtime_error("an offscreen picture of " + size_text(width, height) +
                             " pixels has no pixels");
  GLint largest = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
  if (width > largest || height > largest)
    throw std::runtime_error("the renderer draws offscreen pictures of at most " +
                             std::to_string(largest) + " pixels a side, not " +
                             size_text(width, height));
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &colour_);
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  // 32-bit floats: a haze of 800 layers of alpha 4/255, laid transparent
  // over white, was 37 levels off the frame drawn over white in 8 bits and
  // still 21 in 16-bit floats; in 32-bit floats, one.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA32F, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  if (layers == target_layers::picture_and_coverage) {
    glGenRenderbuffers(1, &coverage_);
    glBindRenderbuffer(GL_RENDERBUFFER, coverage_);
    // Counts in 32-bit floats stay exact far beyond any overdraw.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_R32F, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_RENDERBUFFER, coverage_);
    const GLenum both[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
    // The list of draw buffers belongs to the bound framebuffer object, so setting it once here
    // serves every capture and leaves the window's own list alone.
    glDrawBuffers(2, both);
  }
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // Bound back before the status is tested, so that the throw below leaves the caller's
  // framebuffer in place too.
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    // The destructor does not run for a constructor that throws, so the names are deleted here.
    // Without a coverage layer coverage_ is 0, which OpenGL ignores.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &coverage_);
    throw std::runtime_error("the renderer cannot draw an offscreen picture of " +
                             size_text(width, height) + " pixels");
  }
}

framebuffer_target::~framebuffer_target() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &colour_);
  glDeleteRenderbuffers(1, &coverage_);
}

void framebuffer_target::capture(const std::function<void()>& draw, const row_reader& read) {
  capture(draw, read, nullptr);
}

void framebuffer_target::capture(const std::function<void()>& draw, const row_reader& read,
                                 const row_reader& read_coverage) {
  // An empty read_coverage, as the shorter overload passes, means that no coverage is wanted. The
  // test comes before any state is changed.
  if (read_coverage && coverage_ == 0)
    throw std::logic_error("an offscreen picture without a coverage layer is asked for its coverage");
  // The framebuffer, viewport and pixel packing in use come back however
  // this ends, an exception from `draw` or `read` included.
  struct bound {
    GLint framebuffer = 0;
    GLint viewport[4] = {0, 0, 0, 0};
    bound(GLuint target) {
      glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
      glGetIntegerv(GL_VIEWPORT, viewport);
      glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
      glBindFramebuffer(GL_FRAMEBUFFER, target);
    }
    ~bound() {
      glPopClientAttrib();
      glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
      glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    }
  } const binding(framebuffer_);
  glViewport(0, 0, width_, height_);
  draw();
  // Rows packed without padding, whatever the width.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  read_bands(GL_COLOR_ATTACHMENT0, GL_RGBA, 4, read);
  if (read_coverage) read_bands(GL_COLOR_ATTACHMENT1, GL_RED, 1, read_coverage);
}

void framebuffer_target::read_bands(unsigned attachment, unsigned format, int floats_per_pixel,
                                    const row_reader& read) const {
  // At least one row, or a picture wider than pixels_per_band would get a band of 0 and the loop
  // would never advance. A width of 1920 gives 1048576 / 1920 = 546 rows.
  const int band = int(std::max<std::size_t>(1, pixels_per_band / std::size_t(width_)));
  // One buffer serves all bands, so `read` must use or copy the rows before it returns. Taking the
  // smaller of band and height keeps it small for small pictures.
  std::vector<float> floats(std::size_t(width_) * std::size_t(std::min(band, height_)) *
                            std::size_t(floats_per_pixel));
  glReadBuffer(attachment);
  for (int row = 0; row < height_; row += band) {
    // The last band may be shorter: 1080 rows in bands of 546 are read as 546, then 534.
    const int rows = std::min(band, height_ - row);
    glReadPixels(0, row, width_, rows, format, GL_FLOAT, floats.data());
    read(row, rows, floats.data());
  }
}

}  // namespace brismere
