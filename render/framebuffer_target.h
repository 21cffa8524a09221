#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace brismere {

// An offscreen picture of any size in the current context: a framebuffer
// object with an 8-bit RGBA colour buffer. It works in the view's own context
// and in one made without any display alike. Create, use and destroy it with
// the same context current.
class framebuffer_target {
 public:
  // Throws std::runtime_error when the size is not positive, exceeds what the
  // renderer allows, or the framebuffer cannot be completed.
  framebuffer_target(int width, int height);
  ~framebuffer_target();
  framebuffer_target(const framebuffer_target&) = delete;
  framebuffer_target& operator=(const framebuffer_target&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }

  // Runs `draw` with the target bound and the viewport covering it, then
  // reads the picture back into `rgba` (4 bytes a pixel, rows without
  // padding, bottom row first). The framebuffer and viewport in use before
  // come back afterwards, so a window's drawing is not disturbed.
  void capture(const std::function<void()>& draw, std::vector<std::uint8_t>& rgba);

 private:
  int width_;
  int height_;
  unsigned framebuffer_ = 0;
  unsigned colour_ = 0;
};

}  // namespace brismere
