#include "images/image_file.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "images/file_bytes.h"
#include "images/image_error.h"
#include "storage/native_path.h"
#include "tests/images/test_images.h"

namespace brismere {

namespace {

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(NativePath, TurnsStoredBackslashesIntoThisSystemsSeparator) {
  EXPECT_EQ(native_path("particle_images\\particle8.rgb"), "particle_images/particle8.rgb");
  EXPECT_EQ(native_path("plain.rgb"), "plain.rgb");
}

// Texture names keep their backslash; the file is found all the same and
// errors quote the name as the caller gave it.
TEST(ImageFile, OpensStoredNamesWithABackslash) {
  scratch_folder folder;
  std::filesystem::create_directory(folder.file("particle_images"));
  const pixel_image source = patterned_image(4, 3, 4);
  save_image(folder.file("particle_images\\glow.rgb"), source);
  EXPECT_TRUE(std::filesystem::exists(folder.file("particle_images/glow.rgb")));
  EXPECT_TRUE(same_pixels(load_image(folder.file("particle_images\\glow.rgb")), source));

  const std::string missing = folder.file("particle_images\\missing.rgb");
  try {
    load_image(missing);
    ADD_FAILURE() << "a missing file loaded";
  } catch (const image_error& error) {
    EXPECT_EQ(error.file(), missing);
    EXPECT_NE(error.fault().find("cannot open"), std::string::npos) << error.fault();
  }
}

TEST(ImageFile, ChoosesTheFormatByExtensionInAnyCase) {
  scratch_folder folder;
  const pixel_image source = patterned_image(6, 2, 3);
  save_image(folder.file("SHOUT.PNG"), source);
  EXPECT_EQ(read_file_bytes(folder.file("SHOUT.PNG")).at(1), 'P');  // "\x89PNG"
  EXPECT_TRUE(same_pixels(load_image(folder.file("SHOUT.PNG")), source));
  save_image(folder.file("Mixed.Rgb"), source);
  EXPECT_TRUE(same_pixels(load_image(folder.file("Mixed.Rgb")), source));
}

TEST(ImageFile, RefusesNamesWithoutAKnownFormat) {
  scratch_folder folder;
  for (const char* name : {"notes.txt", "no_extension", "anim.gif.bak"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(save_image(folder.file(name), patterned_image(2, 2, 3)), image_error);
    EXPECT_THROW(load_image(folder.file(name)), image_error);
  }
  EXPECT_TRUE(folder.entries().empty());
}

// Data in a file whose extension promises another format is refused, not
// misread.
TEST(ImageFile, RefusesDataThatIsNotTheNamedFormat) {
  scratch_folder folder;
  save_image(folder.file("real.png"), patterned_image(3, 3, 3));
  std::filesystem::copy_file(folder.file("real.png"), folder.file("fake.bmp"));
  std::filesystem::copy_file(folder.file("real.png"), folder.file("fake.rgb"));
  EXPECT_THROW(load_image(folder.file("fake.bmp")), image_error);
  EXPECT_THROW(load_image(folder.file("fake.rgb")), image_error);
}

// A write that fails, before or after the new file is begun, leaves the old
// file as it was and no temporary file behind.
TEST(ImageFile, FailedWritesKeepTheExistingFile) {
  scratch_folder folder;
  const std::string target = folder.file("keep.png");
  save_image(target, patterned_image(3, 3, 3));
  const std::string before = file_text(target);

  // Encoding fails: PNG holds no more than 4 channels.
  EXPECT_THROW(save_image(target, patterned_image(3, 3, 5)), image_error);
  EXPECT_EQ(file_text(target), before);

  // Replacing fails: the target is a folder with content.
  const std::string occupied = folder.file("occupied.png");
  std::filesystem::create_directory(occupied);
  std::ofstream(occupied + "/inside.txt") << "still here";
  try {
    save_image(occupied, patterned_image(3, 3, 3));
    ADD_FAILURE() << "a folder was replaced";
  } catch (const image_error& error) {
    EXPECT_EQ(error.file(), occupied);
  }
  EXPECT_EQ(file_text(occupied + "/inside.txt"), "still here");

  // The folder does not exist.
  EXPECT_THROW(save_image(folder.file("absent/new.png"), patterned_image(3, 3, 3)), image_error);

  std::vector<std::string> left = folder.entries();
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"keep.png", "occupied.png"}));
}

TEST(ImageFile, ReplacesAnExistingFileCompletely) {
  scratch_folder folder;
  const std::string target = folder.file("over.rgb");
  save_image(target, patterned_image(40, 40, 4));
  const pixel_image smaller = patterned_image(2, 2, 1, 9);
  save_image(target, smaller);
  EXPECT_TRUE(same_pixels(load_image(target), smaller));
  EXPECT_EQ(folder.entries().size(), 1u);
}

}  // namespace

}  // namespace brismere
