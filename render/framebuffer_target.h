#pragma once

#include <cstddef>
#include <functional>

namespace brismere {

// What an offscreen picture holds: its colours alone, or beside them a
// coverage layer of one float a pixel (the second draw buffer) that drawing
// can count into while it draws the colours.
enum class target_layers { picture, picture_and_coverage };

// An offscreen picture of any size in the current context: a framebuffer
// object whose colour buffer holds floating-point channels, so that blending
// many faint layers loses nothing to rounding and the picture becomes 8 bits
// once, when it is read. It works in the view's own context and in one made
// without any display alike. Create, use and destroy it with the same
// context current.
class framebuffer_target {
 public:
  // Throws std::runtime_error when the size is not positive, exceeds what the
  // renderer allows, or the framebuffer cannot be completed.
  framebuffer_target(int width, int height, target_layers layers = target_layers::picture);
  ~framebuffer_target();
  framebuffer_target(const framebuffer_target&) = delete;
  framebuffer_target& operator=(const framebuffer_target&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }

  // Rows of the picture as drawn: `rows` rows from `first_row` (counted from
  // the bottom), 4 floats a pixel, rows without padding. Channels are as the
  // blending left them, not clamped to [0, 1].
  using row_reader = std::function<void(int first_row, int rows, const float* rgba)>;

  // Runs `draw` with the target bound and the viewport covering it, then
  // hands the picture to `read`, bottom rows first, a band of rows at a time
  // so that no copy of the whole picture in floats is ever made. The
  // framebuffer and viewport in use before come back afterwards, so a
  // window's drawing is not disturbed.
  void capture(const std::function<void()>& draw, const row_reader& read);
  // The same, then the coverage layer's rows to `read_coverage` likewise,
  // one float a pixel. Needs a target made with its coverage layer.
  void capture(const std::function<void()>& draw, const row_reader& read,
               const row_reader& read_coverage);

 private:
  int width_;
  int height_;
  unsigned framebuffer_ = 0;
  unsigned colour_ = 0;
  unsigned coverage_ = 0;

  // Hands the rows of `attachment` to `read` a band at a time.
  void read_bands(unsigned attachment, unsigned format, int floats_per_pixel,
                  const row_reader& read) const;
};

}  // namespace brismere
