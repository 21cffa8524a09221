#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/emission_shape.h"
#include "handles/handle_drag.h"
#include "handles/handle_layout.h"
#include "runtime/emitter_reader.h"
#include "runtime/emitter_writer.h"

namespace brismere {

namespace {

constexpr double pi = 3.141592653589793;
// Settings are floats: a handle lands within a float's rounding of the mouse.
constexpr double close = 1e-5;

void expect_at(view_point actual, view_point expected) {
  EXPECT_NEAR(actual.x, expected.x, close);
  EXPECT_NEAR(actual.y, expected.y, close);
}

emitter_settings moved_emitter() {
  emitter_settings settings;
  settings.position = {1.5f, -0.5f, 0};
  return settings;
}

// The settings as a saved file gives them back.
emitter_settings saved_and_opened(const emitter_settings& settings) {
  std::ostringstream out;
  write_standard_emitter(out, settings);
  const std::string text = out.str();
  text_cursor cursor = text.cbegin();
  return parse_standard_emitter(cursor, text.cend());
}

}  // namespace

// The default force (0.05 at 180 degrees) pushes to the right; the default
// cone's middle points left (180 degrees); the point shape is the 0.1 square
// above and to the right of the position.
TEST(HandleLayout, StandsWhereTheSettingsActFromTheEmittersPosition) {
  const handle_layout layout = layout_of(moved_emitter());
  expect_at(layout.emitter, {1.5, -0.5});
  expect_at(layout.force_tip, {2.5, -0.5});
  expect_at(layout.launch_tip, {1.5 - launch_ray_length, -0.5});
  ASSERT_EQ(layout.shape_outline.size(), 5u);
  expect_at(layout.shape_outline[0], {1.5, -0.5});
  expect_at(layout.shape_outline[2], {1.6, -0.4});
  // The default cone goes all the way round and back to the emitter.
  expect_at(layout.launch_cone.front(), layout.emitter);
  expect_at(layout.launch_cone.back(), layout.emitter);
  expect_at(layout.launch_cone[1], layout.launch_cone[layout.launch_cone.size() - 2]);
}

// Every shape's outline lies on the edge births are placed on with no fill.
TEST(HandleLayout, TheShapesOutlineIsTheEdgeOfWhereParticlesAreBorn) {
  struct shape_case {
    const char* name;
    emission_shape shape;
    std::size_t corners;
  };
  const shape_case cases[] = {{"line", emission_shape::line, 2},
                              {"rectangle", emission_shape::rectangle, 5},
                              {"ellipse", emission_shape::ellipse, 49}};
  for (const shape_case& c : cases) {
    SCOPED_TRACE(c.name);
    emitter_settings settings = moved_emitter();
    settings.shape = c.shape;
    settings.shape_width = 2;
    settings.shape_height = 1;
    settings.shape_angle = float(pi / 2);
    const std::vector<view_point> outline = layout_of(settings).shape_outline;
    ASSERT_EQ(outline.size(), c.corners);
    for (const view_point& p : outline) {
      // Turned a quarter: the width runs up, the height across.
      const double across = (p.x - 1.5) / 0.5;
      const double up = (p.y + 0.5) / 1.0;
      if (c.shape == emission_shape::ellipse) {
        EXPECT_NEAR(across * across + up * up, 1, close);
      } else {
        EXPECT_NEAR(std::abs(up), 1, close);
        if (c.shape == emission_shape::rectangle) {
          EXPECT_NEAR(std::abs(across), 1, close);
        }
      }
    }
  }
}

TEST(HandleLayout, TheLaunchConeSpansItsSpreadAroundItsDirection) {
  emitter_settings settings;
  settings.launch_dir = float(pi / 2);
  settings.spread = float(pi / 2);
  const std::vector<view_point> cone = layout_of(settings).launch_cone;
  ASSERT_GE(cone.size(), 4u);
  const view_point first = cone[1];
  const view_point last = cone[cone.size() - 2];
  EXPECT_NEAR(std::atan2(first.y, first.x), pi / 4, close);
  EXPECT_NEAR(std::atan2(last.y, last.x), 3 * pi / 4, close);
  for (std::size_t i = 1; i + 1 < cone.size(); ++i) {
    EXPECT_NEAR(std::hypot(cone[i].x, cone[i].y), launch_ray_length, close);
  }
}

TEST(HandleAt, TakesTheNearestHandleWithinReachAndTheEmitterFirst) {
  emitter_settings settings = moved_emitter();
  const handle_layout layout = layout_of(settings);
  EXPECT_EQ(handle_at(layout, {1.52, -0.5}, 0.05), handle_kind::emitter);
  EXPECT_EQ(handle_at(layout, {2.47, -0.49}, 0.05), handle_kind::force);
  EXPECT_EQ(handle_at(layout, {1.5 - launch_ray_length, -0.46}, 0.05), handle_kind::launch);
  EXPECT_EQ(handle_at(layout, {2.0, -0.5}, 0.05), handle_kind::none);

  // No force puts the arrow's tip on the cross, which still moves the emitter.
  settings.g = 0;
  EXPECT_EQ(handle_at(layout_of(settings), {1.5, -0.5}, 0.05), handle_kind::emitter);
}

// A drag puts the handle where the mouse went, less where on the handle it
// was grabbed: the settings it makes lay the handle out at that place.
TEST(HandleDrag, PutsTheHandleWhereTheMouseTakesIt) {
  struct drag_case {
    handle_kind handle;
    const char* edit;
    view_point grab_from_handle;
    view_point mouse_to;
  };
  const drag_case cases[] = {
      {handle_kind::emitter, "Move Emitter", {0.02, -0.01}, {-2.0, 1.25}},
      {handle_kind::force, "Change Force", {0.01, 0.02}, {1.5, 0.5}},
      {handle_kind::force, "Change Force", {0, 0}, {0.5, -2.5}},
      {handle_kind::launch, "Change Launch Direction", {0, 0}, {1.5, 0.25}},
      {handle_kind::launch, "Change Launch Direction", {0, 0}, {1.0, -1.0}},
  };
  for (const drag_case& c : cases) {
    SCOPED_TRACE(c.edit);
    emitter_settings settings = moved_emitter();
    const handle_layout before = layout_of(settings);
    const view_point handle = c.handle == handle_kind::emitter ? before.emitter
                              : c.handle == handle_kind::force ? before.force_tip
                                                               : before.launch_tip;
    const view_point grabbed{handle.x + c.grab_from_handle.x, handle.y + c.grab_from_handle.y};
    const handle_drag drag(c.handle, before, grabbed);
    drag.move_to(c.mouse_to, settings);
    EXPECT_EQ(drag_edit_name(c.handle), c.edit);
    // Saved and opened again, what the drag made is bit for bit the same.
    const emitter_settings opened = saved_and_opened(settings);
    const emitter_settings untouched = moved_emitter();
    for (const auto value : {&emitter_settings::dir, &emitter_settings::g,
                             &emitter_settings::launch_dir}) {
      if (settings.*value != untouched.*value) {
        EXPECT_EQ(opened.*value, settings.*value);
      }
    }
    EXPECT_EQ(opened.position.x, settings.position.x);
    EXPECT_EQ(opened.position.y, settings.position.y);

    const handle_layout after = layout_of(settings);
    const view_point wanted{c.mouse_to.x - c.grab_from_handle.x,
                            c.mouse_to.y - c.grab_from_handle.y};
    switch (c.handle) {
      case handle_kind::emitter:
        expect_at(after.emitter, wanted);
        break;
      case handle_kind::force:
        expect_at(after.force_tip, wanted);
        EXPECT_GE(settings.dir, 0);
        EXPECT_LT(settings.dir, 2 * pi);
        break;
      default: {
        // The cone turns toward the mouse; its rays keep their length.
        const double angle = std::atan2(wanted.y - after.emitter.y, wanted.x - after.emitter.x);
        EXPECT_NEAR(std::remainder(settings.launch_dir - angle, 2 * pi), 0, close);
        EXPECT_GE(settings.launch_dir, 0);
        break;
      }
    }
  }
}

TEST(HandleDrag, ALaunchDragOntoTheEmitterKeepsTheConesDirection) {
  emitter_settings settings = moved_emitter();
  const handle_layout layout = layout_of(settings);
  handle_drag(handle_kind::launch, layout, layout.launch_tip).move_to(layout.emitter, settings);
  EXPECT_EQ(settings.launch_dir, emitter_settings().launch_dir);
}

}  // namespace brismere
