/*
 * Draws a frame and copies the viewport's part of the back buffer into memory; the result stays 0
 * by 0 if the context cannot be made current.
 */
#include "tools/gui_driver/gl_read_back.h"

#include <GL/gl.h>

#include "view/test_gl_canvas.h"

namespace brismere {

namespace gui {

rgb_frame render_and_read_back(TestGLCanvas* canvas) {
  return draw_and_read_back(canvas, [canvas] { canvas->Render(); });
}

rgb_frame draw_and_read_back(TestGLCanvas* canvas, const std::function<void()>& draw) {
  rgb_frame frame;
  if (!canvas->MakeContextCurrent()) return frame;
  GLint viewport[4];
  // Taken before `draw` runs, so a viewport that `draw` changes does not alter the area read.
  glGetIntegerv(GL_VIEWPORT, viewport);
  frame.width = viewport[2];
  frame.height = viewport[3];
  frame.pixels.resize(std::size_t(frame.width) * frame.height * 3);
  draw();
  glFinish();
  // Rows must be unpadded, as `rgb_frame::at` assumes: at GL's default alignment of 4, rows 5
  // pixels wide would start 16 bytes apart, not 15, and overrun `pixels`.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(viewport[0], viewport[1], frame.width, frame.height, GL_RGB, GL_UNSIGNED_BYTE,
               frame.pixels.data());
  return frame;
}

}  // namespace gui

}  // namespace brismere
