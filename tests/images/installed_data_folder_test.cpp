#include "images/installed_data_folder.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "images/image_error.h"
#include "images/image_file.h"
#include "tests/images/test_images.h"

namespace fs = std::filesystem;

namespace {

TEST(DataFolderOf, IsShareBrismereBesideTheExecutablesFolder) {
  EXPECT_EQ(data_folder_of("/usr/bin/brismere"), fs::path("/usr/share/brismere"));
  EXPECT_EQ(data_folder_of("/tmp/unpacked/usr/bin/brismere"),
            fs::path("/tmp/unpacked/usr/share/brismere"));
  EXPECT_EQ(data_folder_of("/opt/brismere/bin/brismere"), fs::path("/opt/brismere/share/brismere"));
}

// This test binary plays the installed program: a data folder is made beside
// its own folder for the test's duration, and the test runs in an empty
// working folder of its own.
class InstalledDataFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    previous_working_folder = fs::current_path();
    data = data_folder_of(fs::read_symlink("/proc/self/exe"));
    ASSERT_FALSE(fs::exists(data.parent_path()))
        << data.parent_path() << " exists already; the test would destroy it";
    owns_data = true;
    fs::current_path(working.file(""));
  }
  void TearDown() override {
    fs::current_path(previous_working_folder);
    if (owns_data) fs::remove_all(data.parent_path());
  }

  fs::path data;
  fs::path previous_working_folder;
  bool owns_data = false;
  scratch_folder working;
};

// One test, not several: tests run in parallel processes, and all would
// share the one folder beside this binary. A texture missing from the working
// folder is read from the installed folder; one the working folder has comes
// from there, as it always has.
TEST_F(InstalledDataFolderTest, IsFoundBesideTheExecutableAndServesTexturesTheWorkingFolderLacks) {
  EXPECT_EQ(installed_data_folder(), fs::path());
  fs::create_directories(data);
  EXPECT_EQ(installed_data_folder(), data);

  const std::string name = "particle_images\\installed_test_glow.rgb";
  const pixel_image installed = patterned_image(4, 3, 4, 1);
  const pixel_image local = patterned_image(4, 3, 4, 2);
  fs::create_directories(data / "particle_images");
  save_image((data / "particle_images" / "installed_test_glow.rgb").string(), installed);
  EXPECT_TRUE(same_pixels(load_image(name), installed));

  fs::create_directory("particle_images");
  save_image(name, local);
  EXPECT_TRUE(same_pixels(load_image(name), local));

  EXPECT_THROW(load_image("particle_images\\nowhere.rgb"), image_error);
}

}  // namespace
