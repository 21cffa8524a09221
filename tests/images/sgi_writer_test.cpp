#include "images/sgi_writer.h"

#include <gtest/gtest.h>

#include "images/image_error.h"
#include "images/image_file.h"
#include "images/sgi_reader.h"
#include "tests/images/test_images.h"

namespace brismere {

namespace {

// ImageMagick is the independent reader of what we write.
TEST(SgiWriter, ImageMagickReadsOurFiles) {
  struct size_case {
    int width, height, channels;
  };
  for (const size_case c : {size_case{7, 3, 1}, size_case{50, 4, 3}, size_case{9, 6, 4}}) {
    SCOPED_TRACE(c.channels);
    scratch_folder folder;
    const std::string file = folder.file("ours.rgb");
    const pixel_image source = patterned_image(c.width, c.height, c.channels);
    save_image(file, source);
    EXPECT_TRUE(same_pixels(imagemagick::decode("sgi:" + file, c.channels), source));
  }
}

// Channel counts ImageMagick cannot check (2, and the 5 that the texture
// loader must see as 5) survive our own writer and reader.
TEST(SgiWriter, KeepsEveryChannelCountThroughOurReader) {
  for (int channels = 1; channels <= 5; ++channels) {
    SCOPED_TRACE(channels);
    const pixel_image source = patterned_image(6, 5, channels);
    const std::vector<std::uint8_t> bytes = encode_sgi(source, "round.rgb");
    EXPECT_TRUE(same_pixels(decode_sgi(bytes.data(), bytes.size(), "round.rgb"), source));
  }
}

TEST(SgiWriter, RefusesImagesTheFormatCannotHold) {
  const pixel_image cases[] = {pixel_image(0, 3, 3), pixel_image(70000, 1, 1),
                               pixel_image(2, 2, 17)};
  for (const pixel_image& image : cases) {
    EXPECT_THROW(encode_sgi(image, "x.rgb"), image_error);
  }
  pixel_image inconsistent(4, 4, 3);
  inconsistent.pixels.resize(10);
  EXPECT_THROW(encode_sgi(inconsistent, "x.rgb"), image_error);
}

}  // namespace

}  // namespace brismere
