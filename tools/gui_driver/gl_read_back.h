#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace brismere {

class TestGLCanvas;

namespace gui {

struct rgb_frame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // bottom row first, 3 bytes a pixel

  const std::uint8_t* at(int x, int y) const { return &pixels[(std::size_t(y) * width + x) * 3]; }
};

// Draws one frame with the canvas's Render and reads it back from the back
// buffer before any swap (after a swap the front buffer reads black here).
rgb_frame render_and_read_back(TestGLCanvas* canvas);

// The same with the frame drawn by `draw`, in the canvas's context.
rgb_frame draw_and_read_back(TestGLCanvas* canvas, const std::function<void()>& draw);

}  // namespace gui

}  // namespace brismere
