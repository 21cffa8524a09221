/*
 * Writes pictures with write_image_file and checks the files through ImageMagick, so the writer is
 * not judged by its own reading. The successful cases cover row order, row padding and the
 * reduction of one to five channels to three. The refusals run in a folder that already has
 * content, and compare that content afterwards. Each test has its own scratch folder.
 */
#include "images/write_image_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "images/image_error.h"
#include "tests/images/test_images.h"

namespace brismere {

namespace {

// Reads in binary so that the comparison sees the exact bytes.
std::string file_text(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

image_size size_of(const pixel_image& image) { return {image.width, image.height, image.channels}; }

struct channel_case {
  std::string label;
  int channels;
};

class WriteImageFileChannels : public testing::TestWithParam<channel_case> {};

// A call that must fail: `size` is passed to the writer in place of the source picture's real
// size, so a case can ask for an impossible image.
struct refused_case {
  std::string label;
  std::string name;  // in the scratch folder, which already holds "old.png" and "folder/"
  image_size size;
};

class WriteImageFileRefusal : public testing::TestWithParam<refused_case> {};

}  // namespace

TEST(WriteImageFile, TwoByTwoBmpHoldsTheBuffersFirstTwoPixelsInItsBottomRow) {
  scratch_folder folder;
  const std::string file = folder.file("small.bmp");
  // Bottom row red, green; top row blue, white.
  const std::uint8_t pixels[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
  // The buffer is bottom row first, so its first two pixels, red and green, belong at the bottom
  // of the picture.
  write_image_file(file, pixels, {2, 2, 3});

  // ImageMagick names a Windows BMP with the usual header "BMP3".
  EXPECT_EQ(imagemagick::run("identify -format %m " + imagemagick::quoted(file)), "BMP3");
  // ImageMagick lists the top row first: blue, white, then red, green.
  const std::string top_first =
      imagemagick::run("convert " + imagemagick::quoted(file) + " -depth 8 rgb:-");
  // Listed as single characters because the zero bytes would end a string literal early. In threes
  // they read blue, white, red, green.
  const std::string expected = {0, 0, '\xff', '\xff', '\xff', '\xff',
                                '\xff', 0, 0, 0, '\xff', 0};
  EXPECT_EQ(top_first, expected);
}

// 7 pixels wide: rows of 21 bytes in the file, not a multiple of four, so a
// padding slip skews the picture.
TEST_P(WriteImageFileChannels, StoresThreeChannelColourWithoutSkew) {
  scratch_folder folder;
  // With one channel the source has 7 bytes a row and with five it has 35, yet both must come out
  // as three-channel files of the same width.
  const pixel_image source = patterned_image(7, 5, GetParam().channels);
  for (const char* name : {"out.png", "out.bmp"}) {
    SCOPED_TRACE(name);
    const std::string file = folder.file(name);
    write_image_file(file, source.pixels.data(), size_of(source));
    // Lossless formats, so the default tolerance of 0 applies. Extra channels are dropped, and one
    // or two channels become grey.
    EXPECT_TRUE(same_pixels(imagemagick::decode(file, 3), rgb_reference(source)));
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, WriteImageFileChannels,
                         testing::Values(channel_case{"grey", 1}, channel_case{"grey_alpha", 2},
                                         channel_case{"rgb", 3}, channel_case{"rgba", 4},
                                         channel_case{"five", 5}),
                         case_label());

// The folder is compared as a whole, so a half-written target or a leftover temporary file fails
// the test as surely as a damaged "old.png".
TEST_P(WriteImageFileRefusal, ThrowsNamingTheFileAndLeavesTheFolderAsItWas) {
  scratch_folder folder;
  std::ofstream(folder.file("old.png"), std::ios::binary) << "the user's file";
  std::filesystem::create_directory(folder.file("folder"));
  const pixel_image source = patterned_image(4, 4, 3);
  const std::string file = folder.file(GetParam().name);

  try {
    write_image_file(file, source.pixels.data(), GetParam().size);
    // Reached when the writer accepts the case. An exception of another type passes the handler
    // below and fails the test as well.
    ADD_FAILURE() << "no image_error";
  } catch (const image_error& failure) {
    EXPECT_EQ(failure.file(), file);
    EXPECT_FALSE(failure.fault().empty());
  }
  std::vector<std::string> entries = folder.entries();
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"folder", "old.png"}));
  EXPECT_EQ(file_text(folder.file("old.png")), "the user's file");
  EXPECT_TRUE(std::filesystem::is_directory(folder.file("folder")));
}

// The two bad sizes aim at "old.png", so the refusal must come without harm to an existing file.
// "absent/new.png" also shows that the missing folder is not created, and "old.png.xyz" that the
// last extension decides.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteImageFileRefusal,
    testing::Values(refused_case{"no_pixels", "old.png", {0, 4, 3}},
                    refused_case{"no_channels", "old.png", {4, 4, 0}},
                    refused_case{"target_is_a_folder", "folder", {4, 4, 3}},
                    refused_case{"missing_folder", "absent/new.png", {4, 4, 3}},
                    refused_case{"unknown_extension", "old.png.xyz", {4, 4, 3}}),
    case_label());

}  // namespace brismere
