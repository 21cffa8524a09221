#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "headless/effect_textures.h"
#include "tests/images/test_images.h"

namespace brismere {

namespace fs = std::filesystem;

// The working folder first, then the effect's folder; a name found nowhere
// stays as it is so that the failure names it.
TEST(EffectTextures, TheWorkingFolderComesFirstThenTheEffectsFolder) {
  scratch_folder work;
  scratch_folder effects;
  const fs::path previous = fs::current_path();
  fs::current_path(work.file(""));
  fs::create_directories(effects.file("particle_images"));
  fs::create_directories(work.file("particle_images"));
  std::ofstream(effects.file("particle_images/beside.rgb")) << "x";
  std::ofstream(effects.file("particle_images/both.rgb")) << "x";
  std::ofstream(work.file("particle_images/both.rgb")) << "x";
  const std::string folder = effects.file("");

  EXPECT_EQ(resolve_texture_name("particle_images\\both.rgb", folder), "particle_images\\both.rgb");
  EXPECT_EQ(fs::path(resolve_texture_name("particle_images\\beside.rgb", folder)),
            fs::path(folder) / "particle_images/beside.rgb");
  EXPECT_EQ(resolve_texture_name("particle_images\\nowhere.rgb", folder),
            "particle_images\\nowhere.rgb");
  fs::current_path(previous);
}

}  // namespace brismere
