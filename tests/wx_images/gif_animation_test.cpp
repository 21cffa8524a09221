#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/imaggif.h>
#include <wx/mstream.h>

#include "images/image_error.h"
#include "images/image_file.h"

namespace brismere {

namespace {

// Soft glows of many colours, as fire and smoke make, and one that moves
// from frame to frame: far more than 256 colours in all.
std::vector<pixel_image> glowing_frames(int count, int width, int height) {
  std::vector<pixel_image> frames;
  for (int f = 0; f < count; ++f) {
    pixel_image frame(width, height, 4);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const double dx = x - width * (0.3 + 0.1 * f);
        const double dy = y - height * 0.5;
        const double glow = std::exp(-(dx * dx + dy * dy) / (width * width * 0.02));
        std::uint8_t* pixel = frame.pixel(x, y);
        pixel[0] = std::uint8_t(255 * glow);
        pixel[1] = std::uint8_t(200 * glow * glow);
        pixel[2] = std::uint8_t(60 * double(y) / height);
        pixel[3] = 255;
      }
    }
    frames.push_back(frame);
  }
  return frames;
}

// Frame `index` of the GIF as the toolkit reads it, bottom row first.
pixel_image played_frame(const std::vector<std::uint8_t>& gif, int index) {
  wxMemoryInputStream stream(gif.data(), gif.size());
  wxImage read;
  EXPECT_TRUE(read.LoadFile(stream, wxBITMAP_TYPE_GIF, index));
  pixel_image frame(read.GetWidth(), read.GetHeight(), 3);
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x)
      for (int c = 0; c < 3; ++c)
        frame.pixel(x, frame.height - 1 - y)[c] =
            read.GetData()[(std::size_t(y) * frame.width + x) * 3 + c];
  return frame;
}

}  // namespace

// Read back frame by frame, the GIF holds each frame within a mean of 3
// levels a sample, none more than 48 off (dithering between two far
// colours of the palette), and plays forever.
TEST(GifAnimation, HoldsEveryFrameWithinTheToleranceAndLoopsForever) {
  // The toolkit's own reader reads it back.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_GIF)) wxImage::AddHandler(new wxGIFHandler);
  const std::vector<pixel_image> frames = glowing_frames(4, 80, 60);
  const std::vector<std::uint8_t> gif = encode_animation(frames, 33, "glow.gif");
  wxMemoryInputStream stream(gif.data(), gif.size());
  EXPECT_EQ(wxImage::GetImageCount(stream, wxBITMAP_TYPE_GIF), 4);
  const std::string text(gif.begin(), gif.end());
  EXPECT_NE(text.find(std::string("NETSCAPE2.0\x03\x01\x00\x00", 16)), std::string::npos);
  for (int f = 0; f < 4; ++f) {
    SCOPED_TRACE(f);
    const pixel_image played = played_frame(gif, f);
    ASSERT_EQ(played.width, 80);
    ASSERT_EQ(played.height, 60);
    double total = 0;
    int largest = 0;
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 80; ++x) {
        for (int c = 0; c < 3; ++c) {
          const int apart = std::abs(played.pixel(x, y)[c] - frames[f].pixel(x, y)[c]);
          total += apart;
          largest = std::max(largest, apart);
        }
      }
    }
    EXPECT_LE(total / (80 * 60 * 3), 3.0);
    EXPECT_LE(largest, 48);
  }
}

TEST(GifAnimation, RefusesWhatMakesNoAnimation) {
  struct refusal {
    const char* label;
    std::vector<pixel_image> frames;
    const char* file;
    const char* words;
  };
  const refusal cases[] = {
      {"no frames", {}, "a.gif", "at least one frame"},
      {"frames of two sizes", {pixel_image(4, 4, 3), pixel_image(4, 5, 3)}, "a.gif", "same size"},
      {"grey frames", {pixel_image(4, 4, 1)}, "a.gif", "colour pictures"},
      {"a format of one picture", {pixel_image(4, 4, 3)}, "a.png", "hold no animation"},
  };
  for (const refusal& c : cases) {
    SCOPED_TRACE(c.label);
    try {
      encode_animation(c.frames, 20, c.file);
      ADD_FAILURE() << "encoded";
    } catch (const image_error& fault) {
      EXPECT_NE(std::string(fault.what()).find(c.words), std::string::npos) << fault.what();
      EXPECT_NE(std::string(fault.what()).find(c.file), std::string::npos) << fault.what();
    }
  }
}

}  // namespace brismere
