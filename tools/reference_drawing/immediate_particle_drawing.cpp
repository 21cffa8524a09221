/*
 * Draws particles one at a time in OpenGL's immediate mode, in the order of the vector, undoing
 * each one's matrix and colour changes before the next.
 */
#include "tools/reference_drawing/immediate_particle_drawing.h"

#include <GL/gl.h>

namespace brismere {

namespace {

void draw_quad(const sprite& quad) {
  // Texture row t = 0 is the image's bottom row, so the image stands upright.
  glBindTexture(GL_TEXTURE_2D, quad.texture_id);
  // Right-top, left-top, right-bottom, left-bottom: the zigzag in which a strip's two triangles
  // fill the square.
  glBegin(GL_TRIANGLE_STRIP);
  glTexCoord2d(1, 1);
  glVertex3f(quad.right, quad.top, 0);
  glTexCoord2d(0, 1);
  glVertex3f(quad.left, quad.top, 0);
  glTexCoord2d(1, 0);
  glVertex3f(quad.right, quad.bottom, 0);
  glTexCoord2d(0, 0);
  glVertex3f(quad.left, quad.bottom, 0);
  glEnd();
}

void draw_particle(const particle& p) {
  // Pushes and pops must stay paired, or one particle's colour or translation would carry over to
  // the next.
  glPushAttrib(GL_CURRENT_BIT);
  glColor4ub(p.color.r, p.color.g, p.color.b, p.color.a);
  glPushMatrix();
  glTranslatef(p.position.x, p.position.y, p.position.z);
  const bool lifted = p.sprite.depth != 0;
  if (lifted) {
    glPushMatrix();
    glTranslatef(0, 0, p.sprite.depth);
  }
  draw_quad(p.sprite);
  if (lifted) glPopMatrix();
  glPopMatrix();
  glPopAttrib();
}

}  // namespace

void draw_particles_immediate(const std::vector<particle>& particles) {
  for (const particle& p : particles) draw_particle(p);
}

}  // namespace brismere
