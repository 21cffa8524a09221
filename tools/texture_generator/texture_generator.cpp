// Writes the particle textures. Particles are drawn white-textured and tinted
// by their colour (the texture modulates the colour, alpha blends), so most
// textures are white with the shape in alpha; one- and two-channel ones show
// how luminance textures look.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "images/image_file.h"
#include "images/pixel_image.h"

using namespace brismere;

namespace {

struct shade {
  double luminance;
  double alpha;
};

// Samples `shape` at pixel centres over [-1, 1] x [-1, 1], y up.
pixel_image render(int side, int channels, const std::function<shade(double, double)>& shape) {
  pixel_image image(side, side, channels);
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      const double x = (column + 0.5) / side * 2 - 1;
      const double y = (row + 0.5) / side * 2 - 1;
      const shade s = shape(x, y);
      auto byte = [](double v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
      };
      std::uint8_t* out = image.pixel(column, row);
      for (int c = 0; c < std::min(channels, 3); ++c) out[c] = byte(s.luminance);
      if (channels == 2) out[1] = byte(s.alpha);
      if (channels == 4) out[3] = byte(s.alpha);
    }
  }
  return image;
}

double radius(double x, double y) { return std::sqrt(x * x + y * y); }

// Smooth falloff: 1 at the centre, 0 with zero slope at r = 1.
double soft_disc(double r) {
  const double inside = std::max(0.0, 1 - r * r);
  return inside * inside;
}

// Value noise on an 8 x 8 lattice with a fixed hash: the same cloud every run.
double lattice(int i, int j) {
  std::uint32_t h =
      static_cast<std::uint32_t>(i) * 374761393u + static_cast<std::uint32_t>(j) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

double noise(double x, double y) {
  const double fx = (x + 1) * 4, fy = (y + 1) * 4;
  const int i = static_cast<int>(std::floor(fx)), j = static_cast<int>(std::floor(fy));
  const double u = fx - i, v = fy - j;
  const double su = u * u * (3 - 2 * u), sv = v * v * (3 - 2 * v);
  const double bottom = lattice(i, j) + (lattice(i + 1, j) - lattice(i, j)) * su;
  const double top = lattice(i, j + 1) + (lattice(i + 1, j + 1) - lattice(i, j + 1)) * su;
  return bottom + (top - bottom) * sv;
}

struct texture {
  const char* file;
  int side;
  int channels;
  std::function<shade(double, double)> shape;
};

const texture textures[] = {
    {"particle8.rgb", 64, 4, [](double x, double y) { return shade{1, soft_disc(radius(x, y))}; }},
    {"ring.rgb", 64, 4,
     [](double x, double y) {
       const double d = (radius(x, y) - 0.7) / 0.12;
       return shade{1, std::exp(-d * d)};
     }},
    {"spark.rgb", 64, 4,
     [](double x, double y) {
       auto ray = [](double along, double across) {
         return std::max(0.0, 1 - std::abs(along)) * std::exp(-std::abs(across) / 0.04);
       };
       const double core = soft_disc(radius(x, y) / 0.35);
       return shade{1, std::max({core, ray(x, y), ray(y, x)})};
     }},
    {"smoke.rgb", 64, 4,
     [](double x, double y) {
       const double cloud = 0.55 + 0.45 * noise(x, y);
       return shade{0.7 + 0.3 * cloud, soft_disc(radius(x, y)) * cloud};
     }},
    {"square.rgb", 16, 3, [](double, double) { return shade{1, 1}; }},
    {"flare.bw", 64, 1,
     [](double x, double y) {
       const double r = radius(x, y);
       return shade{soft_disc(r) * soft_disc(r), 1};
     }},
    {"ember.rgb", 32, 2,
     [](double x, double y) {
       const double r = radius(x, y);
       return shade{0.4 + 0.6 * soft_disc(r / 0.5), r < 0.9 ? 1.0 : 0.0};
     }},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: texture_generator [folder]\n";
    return 2;
  }
  const std::filesystem::path folder = argc == 2 ? argv[1] : "particle_images";
  try {
    std::filesystem::create_directories(folder);
    for (const texture& t : textures) {
      const std::string file = (folder / t.file).string();
      save_image(file, render(t.side, t.channels, t.shape));
      std::cout << file << "\n";
    }
  } catch (const std::exception& failure) {
    std::cerr << "texture_generator: " << failure.what() << "\n";
    return 1;
  }
  return 0;
}
