// Draws the icon. Every size is drawn from the same shapes at its own
// resolution (4 x 4 samples a pixel) rather than scaled from one picture, so
// small sizes stay sharp-edged.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/color_map.h"
#include "engine/default_emitter.h"
#include "images/image_file.h"
#include "images/pixel_image.h"
#include "wx_images/wx_image_codecs.h"

using namespace brismere;

namespace {

struct rgba {
  double r = 0, g = 0, b = 0, a = 0;
};

// Straight-alpha "over": what the editor's blending does for one particle.
rgba over(const rgba& top, const rgba& bottom) {
  const double a = top.a + bottom.a * (1 - top.a);
  if (a <= 0) return {};
  auto mix = [&](double t, double b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
  return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a};
}

struct disc {
  double x, y, radius;
  rgba color;
};

// A fixed hash, so the plume is the same on every build.
double unit_hash(unsigned i, unsigned salt) {
  std::uint32_t h = i * 2654435761u ^ salt * 2246822519u;
  h = (h ^ (h >> 15)) * 2246822519u;
  h = (h ^ (h >> 13)) * 3266489917u;
  return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

// Particles rise from a point near the bottom and fan out, growing and
// changing colour over their life as the default effect's do; older ones are
// drawn first so the young, bright ones lie on top.
std::vector<disc> plume() {
  const color_map colors = default_color_map();
  constexpr unsigned count = 80;
  std::vector<disc> discs;
  for (unsigned i = count; i-- > 0;) {
    const double age = (i + 0.5) / count;
    const double angle = M_PI / 2 + (unit_hash(i, 1) - 0.5) * 1.1;
    const double speed = 1.1 + 0.3 * unit_hash(i, 2);
    const double x = std::cos(angle) * speed * age + 0.12 * age * age;
    const double y = -0.62 + std::sin(angle) * speed * age - 0.3 * age * age;
    const color4 c = colors.color_at(static_cast<float>(age));
    // The map's alphas are faint because hundreds of particles overlap in
    // the editor; the few of an icon need more.
    const double alpha = std::min(1.0, c.a / 255.0 * 2.6);
    discs.push_back({x, y, 0.07 + 0.15 * age, {c.r / 255, c.g / 255, c.b / 255, alpha}});
  }
  return discs;
}

// Coverage of the rounded tile at (x, y) in [-1, 1]^2.
bool inside_tile(double x, double y) {
  constexpr double half = 0.9, corner = 0.22;
  const double dx = std::max(0.0, std::abs(x) - (half - corner));
  const double dy = std::max(0.0, std::abs(y) - (half - corner));
  return std::abs(x) <= half && std::abs(y) <= half && dx * dx + dy * dy <= corner * corner;
}

rgba sample(double x, double y, const std::vector<disc>& discs) {
  if (!inside_tile(x, y)) return {};
  // A deep blue-black, lighter at the top, like a night sky behind the effect.
  const double lift = (y + 1) / 2;
  rgba color{0.03 + 0.05 * lift, 0.03 + 0.06 * lift, 0.10 + 0.14 * lift, 1};
  for (const disc& d : discs) {
    const double r = std::hypot(x - d.x, y - d.y) / d.radius;
    if (r >= 1) continue;
    const double falloff = (1 - r * r) * (1 - r * r);  // the default texture's soft disc
    rgba top = d.color;
    top.a *= falloff;
    color = over(top, color);
  }
  return color;
}

pixel_image draw(int side, const std::vector<disc>& discs) {
  constexpr int samples = 4;
  pixel_image image(side, side, 4);
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      rgba sum;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          const double x = (column + (sx + 0.5) / samples) / side * 2 - 1;
          const double y = (row + (sy + 0.5) / samples) / side * 2 - 1;
          const rgba s = sample(x, y, discs);
          // Colours are averaged weighted by coverage, so edges do not darken.
          sum.r += s.r * s.a;
          sum.g += s.g * s.a;
          sum.b += s.b * s.a;
          sum.a += s.a;
        }
      }
      auto byte = [](double v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
      };
      std::uint8_t* out = image.pixel(column, row);
      const double a = sum.a / (samples * samples);
      out[0] = byte(sum.a > 0 ? sum.r / sum.a : 0);
      out[1] = byte(sum.a > 0 ? sum.g / sum.a : 0);
      out[2] = byte(sum.a > 0 ? sum.b / sum.a : 0);
      out[3] = byte(a);
    }
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: icon_generator <folder> <icon name>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::string icon = std::string(argv[2]) + ".png";
  register_wx_image_codecs();
  try {
    const std::vector<disc> discs = plume();
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
      const std::string size = std::to_string(side) + "x" + std::to_string(side);
      const std::filesystem::path apps = folder / size / "apps";
      std::filesystem::create_directories(apps);
      save_image((apps / icon).string(), draw(side, discs));
    }
  } catch (const std::exception& failure) {
    std::cerr << "icon_generator: " << failure.what() << "\n";
    return 1;
  }
  return 0;
}
