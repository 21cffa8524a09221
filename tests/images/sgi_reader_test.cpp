#include "images/sgi_reader.h"

#include <gtest/gtest.h>

#include "images/file_bytes.h"
#include "images/image_error.h"
#include "images/image_file.h"
#include "tests/images/test_images.h"

namespace brismere {

namespace {

pixel_image decode_file(const std::string& file) {
  const std::vector<std::uint8_t> bytes = read_file_bytes(file);
  return decode_sgi(bytes.data(), bytes.size(), file);
}

struct imagemagick_case {
  const char* label;
  int width, height, channels;
  const char* options;
};

class SgiFromImageMagick : public testing::TestWithParam<imagemagick_case> {};

// ImageMagick writes the file; our reading must agree with its own reading,
// which in turn must be the picture we gave it.
TEST_P(SgiFromImageMagick, DecodesToTheEncodersPixels) {
  const imagemagick_case& c = GetParam();
  scratch_folder folder;
  const std::string file = folder.file("image.rgb");
  const pixel_image source = patterned_image(c.width, c.height, c.channels);
  imagemagick::encode(source, std::string("-depth 8 ") + c.options, "sgi:" + file);

  const pixel_image theirs = imagemagick::decode("sgi:" + file, c.channels);
  ASSERT_TRUE(same_pixels(theirs, source));
  EXPECT_TRUE(same_pixels(decode_file(file), theirs));
}

const imagemagick_case imagemagick_cases[] = {
    {"grey_verbatim", 9, 5, 1, "-alpha off -colorspace Gray -type Grayscale"},
    {"grey_run_length", 9, 5, 1, "-alpha off -colorspace Gray -type Grayscale -compress RLE"},
    {"rgb_verbatim", 13, 6, 3, "-type TrueColor"},
    {"rgb_run_length", 13, 6, 3, "-type TrueColor -compress RLE"},
    // 150 bytes a row: no row padding may creep in.
    {"rgb_50_wide_verbatim", 50, 7, 3, "-type TrueColor"},
    {"rgb_50_wide_run_length", 50, 7, 3, "-type TrueColor -compress RLE"},
    {"rgba_verbatim", 11, 4, 4, "-type TrueColorAlpha"},
    {"rgba_run_length", 11, 4, 4, "-type TrueColorAlpha -compress RLE"},
    // Rows longer than a run (127 samples) need several runs each.
    {"rgba_300_wide_run_length", 300, 3, 4, "-type TrueColorAlpha -compress RLE"},
};

INSTANTIATE_TEST_SUITE_P(Formats, SgiFromImageMagick, testing::ValuesIn(imagemagick_cases),
                         case_label());

// 16-bit samples scale to 8 bits exactly as ImageMagick scales them.
TEST(SgiReader, SixteenBitSamplesMatchImageMagicksEightBitReading) {
  scratch_folder folder;
  const std::string raw = folder.file("wide.raw");
  const std::string file = folder.file("wide.rgb");
  std::vector<std::uint8_t> samples = patterned_image(12, 5, 6).pixels;  // 2 bytes a sample
  FILE* out = std::fopen(raw.c_str(), "wb");
  std::fwrite(samples.data(), 1, samples.size(), out);
  std::fclose(out);
  imagemagick::run("convert -size 12x5 -depth 16 -endian MSB rgb:" + imagemagick::quoted(raw) +
                   " -depth 16 sgi:" + imagemagick::quoted(file));
  ASSERT_EQ(read_file_bytes(file)[3], 2) << "ImageMagick did not write 2 bytes per sample";

  EXPECT_TRUE(same_pixels(decode_file(file), imagemagick::decode("sgi:" + file, 3)));
}

const std::string corpus = BRISMERE_SOURCE_DIR "/tests/corpus/sgi/";

// Forms ImageMagick does not write, with pixels worked out by hand from the
// bytes in make_corpus.py.
TEST(SgiReader, ReadsHandMadeFiles) {
  struct expected_image {
    const char* file;
    int width, height, channels;
    std::vector<std::uint8_t> pixels;
  };
  const expected_image cases[] = {
      {"valid-rle-2-channels.rgb", 2, 2, 2, {10, 0, 20, 255, 30, 128, 30, 64}},
      // 0xffff, 0x0101 and 0x8080 are 255, 1 and 128 in 8 bits.
      {"valid-rle-16-bit.rgb", 3, 1, 1, {255, 1, 128}},
      {"valid-rle-shared-rows.rgb", 4, 4, 1, std::vector<std::uint8_t>(16, 99)},
      {"valid-verbatim-2-channels.rgb", 2, 2, 2, {10, 255, 20, 0, 30, 128, 40, 64}},
      // One row: the header's height and channel count do not count.
      {"valid-verbatim-one-row.bw", 3, 1, 1, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    pixel_image expected(c.width, c.height, c.channels);
    expected.pixels = c.pixels;
    EXPECT_TRUE(same_pixels(decode_file(corpus + c.file), expected));
  }
}

// Each damaged file is refused with an image_error that names the file and
// says what is wrong with it.
TEST(SgiReader, RefusesEveryDamagedFileOfTheCorpus) {
  struct damaged {
    const char* file;
    const char* fault;
  };
  const damaged cases[] = {
      {"bad-magic.rgb", "not an SGI image"},
      {"truncated-header.rgb", "truncated SGI header"},
      {"zero-width.rgb", "width is zero"},
      {"zero-height.rgb", "height is zero"},
      {"zero-channels.rgb", "no channels"},
      {"too-many-channels.rgb", "17 channels"},
      {"bad-dimension.rgb", "dimension 4"},
      {"bad-bytes-per-sample.rgb", "3 bytes per sample"},
      {"bad-storage.rgb", "storage type 2"},
      {"colour-map.rgb", "colour map type 3"},
      {"huge-dimensions.rgb", "too large"},
      {"huge-rle-dimensions.rgb", "cannot be encoded in a file of"},
      {"truncated-verbatim.rgb", "truncated image data"},
      {"truncated-verbatim-16-bit.rgb", "truncated image data"},
      {"truncated-rle-table.rgb", "truncated run-length offset table"},
      {"offset-past-end.rgb", "past the end of the file"},
      {"length-past-end.rgb", "past the end of the file"},
      {"offset-wraps-around.rgb", "past the end of the file"},
      {"run-overflows-row.rgb", "overflows row 0"},
      {"literal-run-overflows-row.rgb", "overflows row 0"},
      {"literal-run-cut-short.rgb", "cut short"},
      {"repeat-run-cut-short.rgb", "cut short"},
      {"row-ends-early.rgb", "row 1 of channel 0 ends after 1 of 2 samples"},
      {"empty-row.rgb", "row 1 of channel 0 ends after 0 of 2 samples"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string file = corpus + c.file;
    try {
      load_image(file);
      ADD_FAILURE() << "accepted";
    } catch (const image_error& error) {
      EXPECT_EQ(error.file(), file);
      EXPECT_NE(std::string(error.what()).find(file + ": "), std::string::npos) << error.what();
      EXPECT_NE(error.fault().find(c.fault), std::string::npos) << error.fault();
    }
  }
}

// Every proper prefix of a sound file is damaged, and none may be read past
// its end (the sanitizer build checks the reads).
TEST(SgiReader, RefusesEveryTruncationOfASoundFile) {
  scratch_folder folder;
  const std::string file = folder.file("rle.rgb");
  imagemagick::encode(patterned_image(5, 3, 4), "-depth 8 -type TrueColorAlpha -compress RLE",
                      "sgi:" + file);
  const std::vector<std::uint8_t> bytes = read_file_bytes(file);
  ASSERT_NO_THROW(decode_sgi(bytes.data(), bytes.size(), file));
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    const std::vector<std::uint8_t> prefix(bytes.begin(), bytes.begin() + size);
    EXPECT_THROW(decode_sgi(prefix.data(), prefix.size(), file), image_error) << size << " bytes";
  }
}

}  // namespace

}  // namespace brismere
