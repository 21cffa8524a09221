/*
 * Checks where texture_file_path finds a texture and which folders data_folders lists. Both go by
 * the same order: the working folder, the emitter file's folder, the installed data. A texture in
 * the working folder comes back as a relative path, and so does one found nowhere, while a find in
 * the other two has its folder in front. The working folder belongs to the whole process, so the
 * tests change it through a guard object that restores it at the end of the scope.
 */
#include "textures/texture_location.h"
#include "textures/data_folders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/images/test_images.h"

namespace brismere {

namespace fs = std::filesystem;

namespace {

// Runs a test in a working folder of its own, restoring the previous one.
class working_folder {
 public:
  // The old folder is read in the initializer, before the body changes it; the other way round,
  // the destructor would "restore" the new one.
  explicit working_folder(const fs::path& folder) : previous_(fs::current_path()) {
    fs::current_path(folder);
  }
  ~working_folder() { fs::current_path(previous_); }
  working_folder(const working_folder&) = delete;
  working_folder& operator=(const working_folder&) = delete;

 private:
  fs::path previous_;
};

struct lookup_case {
  const char* name;
  bool in_working, in_emitter, in_installed;
  const char* expected;  // "working", "emitter", "installed" or "as given"
};

TEST(TextureLocation, TheWorkingFolderThenTheEmitterFolderThenTheInstalledOne) {
  const lookup_case cases[] = {
      {"everywhere", true, true, true, "working"},
      {"working folder lacks it", false, true, true, "emitter"},
      {"only installed", false, false, true, "installed"},
      {"working and installed", true, false, true, "working"},
      {"nowhere", false, false, false, "as given"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scratch_folder root;
    const fs::path working = root.file("working"), emitter = root.file("fx"),
                   installed = root.file("share");
    for (const auto& [folder, has] : {std::pair{working, c.in_working},
                                      std::pair{emitter, c.in_emitter},
                                      std::pair{installed, c.in_installed}}) {
      // The subfolder is made in all three places, even where the texture is absent, so finding
      // the subfolder alone must not count as a find.
      fs::create_directories(folder / "particle_images");
      // The temporary stream is closed at the end of the statement, so the file is complete before
      // the lookup.
      if (has) std::ofstream(folder / "particle_images" / "spark.rgb") << "x";
    }
    // Declared after root and so destroyed before it: the process leaves this folder before root
    // goes.
    working_folder in(working);
    const fs::path found = texture_file_path("particle_images\\spark.rgb", emitter, installed);
    const std::string expected = c.expected;
    const fs::path relative = fs::path("particle_images") / "spark.rgb";
    // These two outcomes give the same path, the name with its backslash turned into a folder
    // separator, so they share one check.
    if (expected == "working" || expected == "as given") {
      EXPECT_EQ(found, relative);
    } else {
      EXPECT_EQ(found, (expected == "emitter" ? emitter : installed) / relative);
    }
  }
}

TEST(TextureLocation, AbsoluteNamesFoldersAndMissingFoldersAreHandled) {
  scratch_folder root;
  const fs::path absolute = fs::path(root.file("spark.rgb"));
  // No file was created at this path: an absolute name comes back unchanged, whether or not the
  // file exists.
  EXPECT_EQ(texture_file_path(absolute.string(), root.file("fx"), root.file("share")), absolute);
  EXPECT_EQ(texture_file_path("", root.file("fx"), root.file("share")), fs::path());
  // A folder of the texture's name is not the texture.
  fs::create_directories(fs::path(root.file("fx")) / "particle_images" / "spark.rgb");
  fs::create_directories(fs::path(root.file("share")) / "particle_images");
  std::ofstream(fs::path(root.file("share")) / "particle_images" / "spark.rgb") << "x";
  // The working folder and the emitter folder are the same here, so the folder called spark.rgb
  // has to be passed over in both roles before the installed file is reached.
  working_folder in(root.file("fx"));
  EXPECT_EQ(texture_file_path("particle_images\\spark.rgb", root.file("fx"), root.file("share")),
            fs::path(root.file("share")) / "particle_images" / "spark.rgb");
  // No emitter file and no installed data: the working folder's name.
  EXPECT_EQ(texture_file_path("particle_images\\other.rgb", {}, {}),
            fs::path("particle_images") / "other.rgb");
}

// The folders every kind of data is looked for in: the working folder, the
// effect file's, the installed data, in that order, without empty ones.
TEST(DataFolders, TheWorkingFolderThenTheEmitterFolderThenTheInstalledOneLeavingOutNone) {
  scratch_folder working;
  const working_folder in(working.file(""));
  // Read back from the system, since the current path may be spelled differently from the path
  // that was set, for example with links resolved.
  const fs::path here = fs::current_path();
  // The test does not create these two folders: data_folders lists them as given.
  EXPECT_EQ(data_folders("/effects", "/usr/share/brismere"),
            (std::vector<fs::path>{here, "/effects", "/usr/share/brismere"}));
  EXPECT_EQ(data_folders({}, "/usr/share/brismere"),
            (std::vector<fs::path>{here, "/usr/share/brismere"}));
  // With both other folders empty the working folder remains, so the list still has one entry.
  EXPECT_EQ(data_folders({}, {}), std::vector<fs::path>{here});
}

}  // namespace

}  // namespace brismere
