/*
 * Turns a handle layout or an emitter path into immediate-mode OpenGL lines and quads in view
 * units. Sizes held in pixels are multiplied by `pixel`, small helpers build the point lists, and
 * line_strip and lines send them out. Both public functions open with start_marks, which pushes
 * the attribute state, and close with their own glPopAttrib, so a return added between the two
 * would leave the attribute stack unbalanced.
 */
#include "render/handle_drawing.h"

#include <cmath>
#include <vector>

#include <GL/gl.h>

namespace brismere {

namespace {

struct rgb {
  float r, g, b;
};

constexpr rgb outline_colour{0.45f, 0.85f, 0.45f};
constexpr rgb cone_colour{0.95f, 0.65f, 0.2f};
constexpr rgb force_colour{0.3f, 0.8f, 1.0f};
constexpr rgb emitter_colour{1.0f, 1.0f, 1.0f};
constexpr rgb path_colour{1.0f, 0.9f, 0.3f};
constexpr rgb edge_colour{0.0f, 0.0f, 0.0f};
// Half the cross's arms and the arrow head's sides, in pixels.
constexpr double cross_pixels = 7;
constexpr double head_pixels = 9;
// The grab spot at the cone's middle ray and the path's dot, in pixels.
constexpr double spot_pixels = 3;

void line_strip(const std::vector<view_point>& points, const rgb& colour, float alpha) {
  glColor4f(colour.r, colour.g, colour.b, alpha);
  glBegin(GL_LINE_STRIP);
  for (const view_point& p : points) glVertex2d(p.x, p.y);
  glEnd();
}

void lines(const std::vector<view_point>& ends, const rgb& colour) {
  glColor4f(colour.r, colour.g, colour.b, 1.0f);
  glBegin(GL_LINES);
  for (const view_point& p : ends) glVertex2d(p.x, p.y);
  glEnd();
}

// Two pairs of ends for GL_LINES: the horizontal arm, then the vertical one.
std::vector<view_point> cross_at(view_point at, double half) {
  return {{at.x - half, at.y}, {at.x + half, at.y}, {at.x, at.y - half}, {at.x, at.y + half}};
}

// Ends in pairs for GL_LINES: the shaft, then each side of the head starting at the tip. From (0,
// 0) to (10, 0) with a head of 9, the sides end near (2.2, -4.5) and (2.2, 4.5).
std::vector<view_point> arrow(view_point from, view_point tip, double head) {
  std::vector<view_point> ends{from, tip};
  const double length = std::hypot(tip.x - from.x, tip.y - from.y);
  // With no length there is no direction to divide out, so the bare shaft is returned without a
  // head.
  if (length <= 0) return ends;
  const double ux = (tip.x - from.x) / length;
  const double uy = (tip.y - from.y) / length;
  // Two sides at 30 degrees either side of the shaft.
  constexpr double c = 0.8660254037844386;
  constexpr double s = 0.5;
  for (double side : {s, -s}) {
    ends.push_back(tip);
    ends.push_back({tip.x - head * (ux * c - uy * side), tip.y - head * (uy * c + ux * side)});
  }
  return ends;
}

// The first corner comes again as the fifth point, since a line strip does not close itself.
std::vector<view_point> square_at(view_point at, double half) {
  return {{at.x - half, at.y - half}, {at.x + half, at.y - half}, {at.x + half, at.y + half},
          {at.x - half, at.y + half}, {at.x - half, at.y - half}};
}

// Lines over whatever the frame left: untextured, blended, one pixel wide.
void start_marks() {
  // GL_COLOR_BUFFER_BIT is there for the blend function, which GL_ENABLE_BIT does not save.
  glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glLineWidth(1.0f);
}

}  // namespace

void draw_path(const path_marks& marks, double pixel) {
  start_marks();
  line_strip(marks.line, path_colour, 0.7f);
  const double half = spot_pixels * pixel;
  glColor4f(path_colour.r, path_colour.g, path_colour.b, 1.0f);
  glBegin(GL_QUADS);
  glVertex2d(marks.dot.x - half, marks.dot.y - half);
  glVertex2d(marks.dot.x + half, marks.dot.y - half);
  glVertex2d(marks.dot.x + half, marks.dot.y + half);
  glVertex2d(marks.dot.x - half, marks.dot.y + half);
  glEnd();
  glPopAttrib();
}

void draw_handles(const handle_layout& layout, double pixel) {
  start_marks();
  line_strip(layout.shape_outline, outline_colour, 0.8f);
  line_strip(layout.launch_cone, cone_colour, 0.6f);

  const auto force = arrow(layout.emitter, layout.force_tip, head_pixels * pixel);
  const auto spot = square_at(layout.launch_tip, spot_pixels * pixel);
  const auto cross = cross_at(layout.emitter, cross_pixels * pixel);
  // Bright marks are drawn twice: wide in the edge colour, then narrow in
  // their own.
  for (const bool edge : {true, false}) {
    // The wide dark pass has to come first: the narrow one then covers its middle and leaves a
    // dark rim on both sides.
    glLineWidth(edge ? 3.0f : 1.0f);
    lines(force, edge ? edge_colour : force_colour);
    line_strip(spot, edge ? edge_colour : cone_colour, 1.0f);
    lines(cross, edge ? edge_colour : emitter_colour);
  }
  glPopAttrib();
}

}  // namespace brismere
