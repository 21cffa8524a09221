#include <gtest/gtest.h>

#include "images/file_bytes.h"
#include "images/image_file.h"
#include "tests/images/test_images.h"

namespace brismere {

namespace {

// Lossy JPEG data decode to slightly different samples in different
// decoders (IDCT and chroma upsampling rounding); a flipped or shifted
// picture of these random samples differs by far more.
constexpr int jpeg_tolerance = 12;

// Compressing loses more: flat grey 16-pixel blocks (so that block edges
// cost little) come back within this of the source, while
// neighbouring blocks differ by much more.
constexpr int jpeg_compression_tolerance = 24;

struct format_case {
  const char* label;
  const char* file;
  const char* options;  // ImageMagick's, when it writes the file
  int channels;
  int tolerance;
};

class ReadingFormats : public testing::TestWithParam<format_case> {};

// ImageMagick writes each format; our bottom-first reading must be its
// reading, row for row.
TEST_P(ReadingFormats, AgreesWithImageMagickRowForRow) {
  const format_case& c = GetParam();
  scratch_folder folder;
  const std::string file = folder.file(c.file);
  imagemagick::encode(patterned_image(11, 7, c.channels), c.options, file);
  EXPECT_TRUE(same_pixels(load_image(file), imagemagick::decode(file, c.channels), c.tolerance));
}

const format_case reading_cases[] = {
    {"png", "a.png", "", 3, 0},
    {"png_alpha", "a.png", "", 4, 0},
    {"bmp", "a.bmp", "-type TrueColor", 3, 0},
    {"jpeg", "a.jpg", "-quality 95", 3, jpeg_tolerance},
    {"tga_bottom_left", "a.tga", "", 3, 0},
    {"tga_top_left", "a.tga", "-orient TopLeft", 3, 0},
    {"tga_alpha_bottom_left", "a.tga", "", 4, 0},
    {"tga_run_length_bottom_left", "a.tga", "-compress RLE", 3, 0},
    {"tga_run_length_top_left", "a.tga", "-compress RLE -orient TopLeft", 3, 0},
    {"tiff", "a.tif", "", 3, 0},
    {"gif", "a.gif", "", 3, 0},
    {"ppm", "a.ppm", "", 3, 0},
    {"pgm", "a.pgm", "", 3, 0},
    {"pcx", "a.pcx", "", 3, 0},
};

INSTANTIATE_TEST_SUITE_P(Formats, ReadingFormats, testing::ValuesIn(reading_cases),
                         case_label());

// ImageMagick, like most programs, writes straight (unassociated) alpha,
// which the toolkit hands over multiplied into the colours. Undoing that is
// exact to within one level where alpha is at least half.
TEST(ReadingFormats, TiffAlphaComesBackStraight) {
  scratch_folder folder;
  const std::string file = folder.file("a.TIFF");
  pixel_image source = patterned_image(11, 7, 4);
  for (std::size_t i = 3; i < source.pixels.size(); i += 4)
    source.pixels[i] = static_cast<std::uint8_t>(128 + source.pixels[i] / 2);
  imagemagick::encode(source, "", file);
  ASSERT_NE(imagemagick::run("identify -verbose " + imagemagick::quoted(file))
                .find("tiff:alpha: unassociated"),
            std::string::npos);
  const pixel_image theirs = imagemagick::decode(file, 4);
  ASSERT_TRUE(same_pixels(theirs, source));
  EXPECT_TRUE(same_pixels(load_image(file), theirs, 1));
}

// The TGA cases above only prove something if ImageMagick wrote both origins.
TEST(ReadingFormats, TgaCasesCoverBothOrigins) {
  scratch_folder folder;
  const std::string bottom = folder.file("bottom.tga"), top = folder.file("top.tga");
  imagemagick::encode(patterned_image(3, 2, 3), "", bottom);
  imagemagick::encode(patterned_image(3, 2, 3), "-orient TopLeft", top);
  constexpr std::size_t descriptor = 17;
  constexpr std::uint8_t top_origin = 0x20;
  EXPECT_EQ(read_file_bytes(bottom).at(descriptor) & top_origin, 0);
  EXPECT_EQ(read_file_bytes(top).at(descriptor) & top_origin, top_origin);
}

class WritingFormats : public testing::TestWithParam<format_case> {};

// What we write by extension is the same picture to ImageMagick and to our
// own reader.
TEST_P(WritingFormats, ReadsBackTheSamePictureEverywhere) {
  const format_case& c = GetParam();
  scratch_folder folder;
  const std::string file = folder.file(c.file);
  const pixel_image source = c.tolerance ? blocky_image(64, 48, c.channels, 16)
                                         : patterned_image(13, 5, c.channels, 3);
  save_image(file, source);
  EXPECT_TRUE(same_pixels(imagemagick::decode(file, c.channels), source, c.tolerance));
  EXPECT_TRUE(same_pixels(load_image(file), source, c.tolerance));
}

const format_case writing_cases[] = {
    {"sgi", "w.rgb", "", 3, 0},
    {"sgi_alpha", "w.rgba", "", 4, 0},
    {"png", "w.png", "", 3, 0},
    {"png_alpha", "w.png", "", 4, 0},
    {"bmp", "w.bmp", "", 3, 0},
    {"jpeg", "w.jpg", "", 3, jpeg_compression_tolerance},
    {"tga", "w.tga", "", 3, 0},
    {"tga_alpha", "w.tga", "", 4, 0},
    {"tiff", "w.tif", "", 3, 0},
    {"tiff_alpha", "w.tiff", "", 4, 0},
    {"ppm", "w.ppm", "", 3, 0},
    {"pcx", "w.pcx", "", 3, 0},
};

INSTANTIATE_TEST_SUITE_P(Formats, WritingFormats, testing::ValuesIn(writing_cases),
                         case_label());

// One- and two-channel pictures go to the toolkit's formats as grey, the
// second channel as alpha.
TEST(WritingFormats, StoresGreyAndGreyAlphaAsColour) {
  scratch_folder folder;
  const pixel_image grey_alpha = patterned_image(5, 4, 2);
  pixel_image expected(5, 4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) {
      const std::uint8_t* in = grey_alpha.pixel(x, y);
      std::uint8_t* out = expected.pixel(x, y);
      out[0] = out[1] = out[2] = in[0];
      out[3] = in[1];
    }
  save_image(folder.file("ga.png"), grey_alpha);
  EXPECT_TRUE(same_pixels(imagemagick::decode(folder.file("ga.png"), 4), expected));
}

}  // namespace

}  // namespace brismere
