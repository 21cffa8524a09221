/*
 * Checks the two ways to a wxBitmap, from pixels in memory and from an image file, by turning the
 * bitmap back into pixels and comparing them with an RGB reference of the source. The project's
 * images hold the bottom row first and the toolkit's the top row first, so each comparison goes
 * through a flip. The file tests read particle_images relative to the working folder, so the
 * program must start where that folder is found.
 */
#include "wx_images/image_bitmap.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/image.h>

#include "images/image_error.h"
#include "images/image_file.h"
#include "tests/images/test_images.h"

namespace brismere {

namespace {

// The bitmap's pixels as a bottom-first RGB image; fails the test when the
// bitmap carries any transparency.
pixel_image bitmap_pixels(const wxBitmap& bitmap) {
  const wxImage image = bitmap.ConvertToImage();
  EXPECT_FALSE(image.HasAlpha());
  EXPECT_FALSE(image.HasMask());
  // wxImage keeps packed RGB bytes, top row first, so they can be copied in one run into a
  // three-channel image. The flip then gives the row order of the source images.
  pixel_image top_first(image.GetWidth(), image.GetHeight(), 3);
  std::copy_n(image.GetData(), top_first.pixels.size(), top_first.pixels.begin());
  return flipped(top_first);
}

struct channel_case {
  std::string label;
  int channels;
};

class BitmapFromPixels : public testing::TestWithParam<channel_case> {};

}  // namespace

// Odd sizes and a picture without symmetry: a flip or a skew cannot pass.
TEST_P(BitmapFromPixels, ShowsTheImageUprightInColourWithoutTransparency) {
  // Rows of 5 pixels take 5, 10, 15 or 20 bytes for one to four channels. Only the last is a
  // multiple of four, so wrongly assumed row padding would shift the other pictures.
  const pixel_image source = patterned_image(5, 3, GetParam().channels);
  const wxBitmap bitmap =
      bitmap_from_pixels(source.pixels.data(), {source.width, source.height, source.channels});
  ASSERT_TRUE(bitmap.IsOk());
  EXPECT_EQ(bitmap.GetSize(), wxSize(5, 3));
  EXPECT_TRUE(same_pixels(bitmap_pixels(bitmap), rgb_reference(source)));
}

INSTANTIATE_TEST_SUITE_P(Counts, BitmapFromPixels,
                         testing::Values(channel_case{"grey", 1}, channel_case{"grey_alpha", 2},
                                         channel_case{"rgb", 3}, channel_case{"rgba", 4}),
                         case_label());

// Each call has exactly one zero among width, height and channels, with a valid pixel pointer, so
// the size alone must lead to the invalid bitmap.
TEST(BitmapFromPixelsEmpty, AnEmptySizeOrNoChannelsGiveTheInvalidBitmap) {
  const std::uint8_t pixel[3] = {1, 2, 3};
  EXPECT_FALSE(bitmap_from_pixels(pixel, {0, 1, 3}).IsOk());
  EXPECT_FALSE(bitmap_from_pixels(pixel, {1, 0, 3}).IsOk());
  EXPECT_FALSE(bitmap_from_pixels(pixel, {1, 1, 0}).IsOk());
}

TEST(BitmapFromImageFile, ReadsATextureByItsStoredNameAndWritesNothingIntoTheWorkingFolder) {
  const std::string texture = "particle_images\\particle8.rgb";
  const pixel_image image = load_image(texture);
  // Worked out before the working folder changes, since the relative name would no longer lead to
  // the file from the scratch folder.
  const std::string absolute = (std::filesystem::current_path() / "particle_images" /
                                "particle8.rgb").string();

  // A user's file with the name the conversion once used as scratch space.
  scratch_folder folder;
  std::ofstream(folder.file("ifl_hack_temp.bmp"), std::ios::binary) << "the user's file";
  const wxString original = wxGetCwd();
  ASSERT_TRUE(wxSetWorkingDirectory(folder.file("")));
  const wxBitmap from_elsewhere = bitmap_from_image_file(absolute);
  // The working folder belongs to the whole process. It is restored before the checks, because the
  // relative texture name below and in other tests depends on it.
  ASSERT_TRUE(wxSetWorkingDirectory(original));

  EXPECT_EQ(folder.entries(), std::vector<std::string>{"ifl_hack_temp.bmp"});
  // The listing above shows that no file was added or removed; only the contents show that this
  // one was not overwritten.
  std::ifstream in(folder.file("ifl_hack_temp.bmp"), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the user's file");

  const wxBitmap bitmap = bitmap_from_image_file(texture);
  ASSERT_TRUE(bitmap.IsOk());
  EXPECT_TRUE(same_pixels(bitmap_pixels(bitmap), rgb_reference(image)));
  EXPECT_TRUE(same_pixels(bitmap_pixels(from_elsewhere), rgb_reference(image)));
}

TEST(BitmapFromImageFile, AFileThatIsNoImageThrowsNamingItAndTheFault) {
  scratch_folder folder;
  std::ofstream(folder.file("notes.rgb"), std::ios::binary) << "not an image";
  // Three different faults: a file with the wrong contents, a file that does not exist, and the
  // scratch folder itself in place of a file.
  for (const std::string& file :
       {folder.file("notes.rgb"), folder.file("missing.rgb"), folder.file("")}) {
    SCOPED_TRACE(file);
    try {
      bitmap_from_image_file(file);
      ADD_FAILURE() << "no image_error";
    } catch (const image_error& failure) {
      EXPECT_EQ(failure.file(), file);
      EXPECT_FALSE(failure.fault().empty());
    }
  }
}

}  // namespace brismere
