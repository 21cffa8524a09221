#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/default_emitter.h"
#include "engine/standard_emitter.h"

namespace brismere {

// The fields an emitter file stores, starting at the default emitter's.
struct emitter_values {
  float dir = 3.1415927f;
  float g = 0.05f;
  int emit_rate = 2;
  float speed = 0.5f;
  std::string texture_file = default_texture_file;
  std::vector<color_point> points = default_color_map().points();
  // Kept by the file only when they are not the defaults.
  int lifespan = 120;
  float position_x = 0;
  float position_y = 0;
};

// `tolerance` is relative, for values that went through six-digit text.
inline void expect_values(const standard_emitter& emitter, const emitter_values& expected,
                          float tolerance = 0) {
  auto near = [tolerance](float actual, float wanted, const char* what) {
    if (tolerance == 0) {
      EXPECT_FLOAT_EQ(actual, wanted) << what;
    } else {
      EXPECT_NEAR(actual, wanted, tolerance * std::abs(wanted)) << what;
    }
  };
  near(emitter.dir, expected.dir, "dir");
  near(emitter.g, expected.g, "g");
  EXPECT_EQ(emitter.emit_rate, expected.emit_rate);
  near(emitter.speed, expected.speed, "speed");
  EXPECT_EQ(emitter.lifespan, expected.lifespan);
  EXPECT_EQ(emitter.texture_file, expected.texture_file);
  const auto& points = emitter.color_fun.points();
  ASSERT_EQ(points.size(), expected.points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    SCOPED_TRACE("colour point " + std::to_string(i));
    near(points[i].key, expected.points[i].key, "key");
    near(points[i].color.r, expected.points[i].color.r, "r");
    near(points[i].color.g, expected.points[i].color.g, "g");
    near(points[i].color.b, expected.points[i].color.b, "b");
    near(points[i].color.a, expected.points[i].color.a, "a");
  }
  near(emitter.position.x, expected.position_x, "position x");
  near(emitter.position.y, expected.position_y, "position y");
  // The file does not store these: they always come back as the defaults.
  EXPECT_TRUE(emitter.particles.empty());
  EXPECT_EQ(emitter.position.z, 0.0f);
}

}  // namespace brismere
