#include "textures/installed_data_folder.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "images/image_error.h"
#include "images/image_file.h"
#include "textures/texture_location.h"
#include "tests/images/test_images.h"

namespace brismere {

namespace fs = std::filesystem;

namespace {

TEST(DataFolderOf, IsShareBrismereBesideTheExecutablesFolder) {
  EXPECT_EQ(data_folder_of("/usr/bin/brismere"), fs::path("/usr/share/brismere"));
  EXPECT_EQ(data_folder_of("/tmp/unpacked/usr/bin/brismere"),
            fs::path("/tmp/unpacked/usr/share/brismere"));
  EXPECT_EQ(data_folder_of("/opt/brismere/bin/brismere"), fs::path("/opt/brismere/share/brismere"));
}

// The test runs in an empty working folder of its own. The texture lookup
// finds a texture missing from the working folder in the installed folder;
// one the working folder has comes from there, as it always has.
TEST(InstalledDataFolder, IsFoundBesideTheExecutableAndServesTexturesTheWorkingFolderLacks) {
  const fs::path previous_working_folder = fs::current_path();
  scratch_folder working;
  fs::current_path(working.file(""));
  EXPECT_EQ(installed_data_folder(), fs::path());
  {
    const installed_data_for_test data;
    EXPECT_EQ(installed_data_folder(), data.path());

    const std::string name = "particle_images\\installed_test_glow.rgb";
    const pixel_image installed = patterned_image(4, 3, 4, 1);
    const pixel_image local = patterned_image(4, 3, 4, 2);
    fs::create_directories(data.path() / "particle_images");
    save_image((data.path() / "particle_images" / "installed_test_glow.rgb").string(), installed);
    EXPECT_TRUE(same_pixels(load_image(texture_file_path(name, {}).string()), installed));

    fs::create_directory("particle_images");
    save_image(name, local);
    EXPECT_TRUE(same_pixels(load_image(texture_file_path(name, {}).string()), local));

    EXPECT_THROW(load_image(texture_file_path("particle_images\\nowhere.rgb", {}).string()),
                 image_error);
  }
  fs::current_path(previous_working_folder);
}

}  // namespace

}  // namespace brismere
