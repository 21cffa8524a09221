#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "images/pixel_image.h"

namespace brismere {

// Fixtures shared by the image tests: pictures with no symmetry (so that a
// flipped or skewed decode cannot pass), a private scratch folder, and
// ImageMagick as the independent encoder and decoder.

// Samples from a fixed pseudo-random sequence, with stretches of repeated
// values so that run-length encoders produce both kinds of run.
pixel_image patterned_image(int width, int height, int channels, unsigned seed = 1);

// Flat squares of `block` pixels, each its own shade of grey (so that colour
// subsampling costs nothing): survives lossy compression nearly unchanged.
pixel_image blocky_image(int width, int height, int channels, int block);

// The same picture upside down: converts between bottom-first and top-first rows.
pixel_image flipped(const pixel_image& image);

// What a three-channel file or bitmap made from `source` holds: grey from
// each pixel's first sample for one or two channels, otherwise its first
// three samples.
pixel_image rgb_reference(const pixel_image& source);

// Same size and channels, and every sample within `tolerance`; otherwise
// names the first pixel that differs (x, y counted from the bottom left).
testing::AssertionResult same_pixels(const pixel_image& actual, const pixel_image& expected,
                                     int tolerance = 0);

// Names parameterised tests after their case's `label` field.
struct case_label {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return info.param.label;
  }
};

// A fresh folder under the system's temporary folder, removed with its content.
class scratch_folder {
 public:
  scratch_folder();
  ~scratch_folder();
  scratch_folder(const scratch_folder&) = delete;
  scratch_folder& operator=(const scratch_folder&) = delete;

  std::string file(const std::string& name) const { return (path_ / name).string(); }
  // The names in the folder, sorted.
  std::vector<std::string> entries() const;

 private:
  std::filesystem::path path_;
};

// Plays the installed program: makes the data folder that the running test
// binary would have if it were installed (data_folder_of, beside its folder),
// and removes it with everything in it. Throws if that folder exists already.
// Tests that use it share one folder: give them a common RESOURCE_LOCK.
class installed_data_for_test {
 public:
  installed_data_for_test();
  ~installed_data_for_test();
  installed_data_for_test(const installed_data_for_test&) = delete;
  installed_data_for_test& operator=(const installed_data_for_test&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

namespace imagemagick {

// Runs a shell command and returns its standard output; throws on failure.
std::string run(const std::string& command);

std::string quoted(const std::string& text);

// Encodes `image` into `target` ("sgi:/tmp/x.rgb", "/tmp/x.png") with the
// extra `options` (for example "-compress RLE"). Channels 1, 3 or 4.
void encode(const pixel_image& image, const std::string& options, const std::string& target);

// ImageMagick's own reading of `source` as 8-bit samples of `channels`
// channels (1 grey, 3 RGB, 4 RGBA), bottom row first.
pixel_image decode(const std::string& source, int channels);

}  // namespace imagemagick

}  // namespace brismere
