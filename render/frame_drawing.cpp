#include "render/frame_drawing.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

namespace brismere {

view_box shown_view(const view_box& zoom) {
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  return fitted_view(zoom, viewport[2], viewport[3]);
}

void load_projection(const view_box& zoom) {
  const view_box box = shown_view(zoom);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Depth spans what particles have always been drawn within.
  glOrtho(box.left, box.right, box.bottom, box.top, -1, 2);
  glMatrixMode(GL_MODELVIEW);
}

void draw_frame(const std::vector<particle>& particles, const view_box& zoom,
                const frame_background& background, particle_blend blend,
                const particle_drawer& draw_particles) {
  load_projection(zoom);
  glLoadIdentity();
  // The colour-buffer bit keeps the clear colour and the blend function.
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT);
  // A transparent frame starts from nothing: a colour beneath alpha 0 would
  // still tint every pixel that particles cover only partly.
  const float scale = background.transparent ? 0.0f : 1.0f / 255.0f;
  glClearColor(background.red * scale, background.green * scale, background.blue * scale,
               background.transparent ? 0.0f : 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glEnable(GL_TEXTURE_2D);
  const GLenum beneath = blend == particle_blend::additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
  glBlendFuncSeparate(GL_SRC_ALPHA, beneath, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  draw_particles(particles);
  glPopAttrib();
}

}  // namespace brismere
