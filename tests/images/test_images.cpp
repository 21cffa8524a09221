/*
 * Builds pseudo-random and block pictures, compares them sample by sample, and drives ImageMagick
 * through the shell as an independent codec. Pictures in memory hold their bottom row first, while
 * the raw pixels exchanged with ImageMagick are top row first, so encode and decode both pass
 * through flipped. Both also go through run, which turns a failing command into an exception. The
 * two folder classes create their folder on construction and delete it on destruction, so a test's
 * files last as long as the object.
 */
#include "tests/images/test_images.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "textures/installed_data_folder.h"

namespace brismere {

namespace {

// Gives the raw pixel format for a channel count. Other counts throw while the command text is
// still being built, so convert does not start.
const char* raw_format(int channels) {
  switch (channels) {
    case 1: return "gray";
    case 3: return "rgb";
    case 4: return "rgba";
    default: throw std::invalid_argument("ImageMagick raw pixels need 1, 3 or 4 channels");
  }
}

}  // namespace

// The generator steps once for each sample, even where its value is not used, so the same size and
// seed give the same picture on each run.
pixel_image patterned_image(int width, int height, int channels, unsigned seed) {
  pixel_image image(width, height, channels);
  std::uint32_t state = seed * 2654435761u + 1;
  std::uint8_t held = 0;
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    state = state * 1664525u + 1013904223u;
    // Samples fall into groups of seven, and every third group is flat: samples 0 to 6 share the
    // value drawn at 0, samples 7 to 20 each take a new one, and 21 to 27 are flat again.
    const bool repeat = (i / 7) % 3 == 0;
    if (!repeat || i % 7 == 0) held = static_cast<std::uint8_t>(state >> 24);
    image.pixels[i] = held;
  }
  return image;
}

pixel_image blocky_image(int width, int height, int channels, int block) {
  // Rounds up so that a partial block at the edge has a colour too: width 10 with blocks of 4
  // needs (10 + 3) / 4 = 3 colours, and the last block is 2 pixels wide. `block` must be at least
  // 1.
  const pixel_image colours =
      patterned_image((width + block - 1) / block, (height + block - 1) / block, channels, 5);
  pixel_image image(width, height, channels);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      std::fill_n(image.pixel(x, y), channels, colours.pixel(x / block, y / block)[0]);
  return image;
}

// Row 0 of a five-row picture lands in row 4. Flipping twice gives the original back, so one
// function serves both directions.
pixel_image flipped(const pixel_image& image) {
  pixel_image result(image.width, image.height, image.channels);
  for (int row = 0; row < image.height; ++row)
    std::copy_n(image.pixel(0, row), image.row_bytes(), result.pixel(0, image.height - 1 - row));
  return result;
}

pixel_image rgb_reference(const pixel_image& source) {
  pixel_image rgb(source.width, source.height, 3);
  for (int y = 0; y < source.height; ++y)
    for (int x = 0; x < source.width; ++x)
      for (int c = 0; c < 3; ++c)
        rgb.pixel(x, y)[c] = source.pixel(x, y)[source.channels < 3 ? 0 : c];
  return rgb;
}

testing::AssertionResult same_pixels(const pixel_image& actual, const pixel_image& expected,
                                     int tolerance) {
  // Must come before the loops, which index both pictures by the size of `actual`.
  if (actual.width != expected.width || actual.height != expected.height ||
      actual.channels != expected.channels)
    return testing::AssertionFailure()
           << "image is " << actual.width << "x" << actual.height << "x" << actual.channels
           << ", expected " << expected.width << "x" << expected.height << "x"
           << expected.channels;
  for (int y = 0; y < actual.height; ++y)
    for (int x = 0; x < actual.width; ++x)
      for (int c = 0; c < actual.channels; ++c) {
        const int got = actual.pixel(x, y)[c], want = expected.pixel(x, y)[c];
        if (std::abs(got - want) > tolerance)
          return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") channel " << c
                                             << " is " << got << ", expected " << want;
      }
  return testing::AssertionSuccess();
}

scratch_folder::scratch_folder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "brismere-images-XXXXXX").string();
  // mkdtemp replaces the X's in place with a unique ending, so `pattern` then holds the real
  // folder name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
  path_ = pattern;
}

scratch_folder::~scratch_folder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

installed_data_for_test::installed_data_for_test()
    : path_(data_folder_of(std::filesystem::read_symlink("/proc/self/exe"))) {
  // Checks the parent, the "share" folder, because the destructor removes that whole folder.
  // Throwing here means the destructor does not run, so a folder that was already there stays
  // untouched.
  if (std::filesystem::exists(path_.parent_path()))
    throw std::runtime_error(path_.parent_path().string() + " exists already");
  std::filesystem::create_directories(path_);
}

installed_data_for_test::~installed_data_for_test() {
  std::error_code ignored;
  std::filesystem::remove_all(path_.parent_path(), ignored);
}

std::vector<std::string> scratch_folder::entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_))
    names.push_back(entry.path().filename().string());
  // directory_iterator lists names in no fixed order.
  std::sort(names.begin(), names.end());
  return names;
}

namespace imagemagick {

// Makes one shell word of any text. A single quote closes the quoting, adds an escaped quote and
// reopens it: it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
  std::string result = "'";
  for (char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return result + "'";
}

std::string run(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run: " + command);
  std::string output;
  char buffer[65536];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
  // The exit status is known once the output has been read to its end, so a failing command throws
  // and its partial output is dropped.
  if (pclose(pipe) != 0) throw std::runtime_error("failed: " + command);
  return output;
}

// Without a colon, find gives npos and adding 1 wraps to 0, so the whole target is taken as the
// file name.
void encode(const pixel_image& image, const std::string& options, const std::string& target) {
  // Beside the target file, whose name follows any "format:" prefix.
  const std::string raw = target.substr(target.find(':') + 1) + ".raw";
  const pixel_image top_first = flipped(image);
  // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
  // before convert reads them.
  std::ofstream(raw, std::ios::binary)
      .write(reinterpret_cast<const char*>(top_first.pixels.data()), top_first.pixels.size());
  run("convert -size " + std::to_string(image.width) + "x" + std::to_string(image.height) +
      " -depth 8 " + raw_format(image.channels) + ":" + quoted(raw) + " " + options + " " +
      quoted(target));
  std::remove(raw.c_str());
}

pixel_image decode(const std::string& source, int channels) {
  std::istringstream size(run("identify -format '%w %h\\n' " + quoted(source) + " | head -n 1"));
  int width = 0, height = 0;
  size >> width >> height;
  const std::string pixels = run("convert " + quoted(source) + " -depth 8 " +
                                 raw_format(channels) + ":-");
  pixel_image top_first(width, height, channels);
  // Raw output carries no size of its own. A wrong count is refused before the copy, which would
  // otherwise run past the buffer.
  if (pixels.size() != top_first.pixels.size())
    throw std::runtime_error("ImageMagick gave " + std::to_string(pixels.size()) + " bytes for " +
                             source);
  std::copy(pixels.begin(), pixels.end(), top_first.pixels.begin());
  return flipped(top_first);
}

}  // namespace imagemagick

}  // namespace brismere
