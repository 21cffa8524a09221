// `brismere --render` run as a user or a build server runs it: the real
// program, with no display at all, its files checked with ImageMagick.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/commands/file_reading.h"
#include "tests/images/test_images.h"
#include "tests/textures/texture_places.h"

namespace brismere {

namespace fs = std::filesystem;

namespace {

const std::string effect = std::string(BRISMERE_SOURCE_DIR) + "/tests/corpus/spe/default.spe";

struct outcome {
  int status = -1;
  std::string errors;
};

// Runs `program` from `folder` with DISPLAY and WAYLAND_DISPLAY unset, so
// that any attempt to reach a window system fails.
outcome render_with(const std::string& program, const std::string& arguments,
                    const std::string& folder) {
  scratch_folder logs;
  const std::string command = "cd " + imagemagick::quoted(folder) +
                              " && env -u DISPLAY -u WAYLAND_DISPLAY " +
                              imagemagick::quoted(program) + " --render " + arguments + " >" +
                              logs.file("out") + " 2>" + logs.file("err") + " </dev/null";
  const int status = std::system(command.c_str());
  outcome result;
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.errors = file_text(logs.file("err"));
  EXPECT_EQ(file_text(logs.file("out")), "");
  return result;
}

// The program of the build, run from `folder`.
outcome render(const std::string& arguments, const std::string& folder = BRISMERE_SOURCE_DIR) {
  return render_with(BRISMERE_EXECUTABLE, arguments, folder);
}

// The picture inside one cell of a sheet (bottom row first).
pixel_image cell(const pixel_image& sheet, int x, int y_from_top, int w, int h) {
  pixel_image part(w, h, sheet.channels);
  for (int row = 0; row < h; ++row)
    for (int column = 0; column < w; ++column)
      for (int c = 0; c < sheet.channels; ++c)
        part.pixel(column, row)[c] = sheet.pixel(x + column, sheet.height - y_from_top - h + row)[c];
  return part;
}

class RenderCommand : public testing::Test {
 protected:
  scratch_folder folder;
};

}  // namespace

TEST_F(RenderCommand, WritesASheetWithItsAtlasAndTheSameFramesAsASequenceWithoutADisplay) {
  const std::string options = " --frames 5 --size 64x48 --warmup 30 --every 4";
  const outcome sheet =
      render(imagemagick::quoted(effect) + " --sheet " + folder.file("fx.png") + options);
  ASSERT_EQ(sheet.status, 0) << sheet.errors;
  // Progress is for terminals only.
  EXPECT_EQ(sheet.errors, "");
  const outcome sequence =
      render(imagemagick::quoted(effect) + " --sequence " + folder.file("seq") + options);
  ASSERT_EQ(sequence.status, 0) << sequence.errors;

  const pixel_image whole = imagemagick::decode(folder.file("fx.png"), 4);
  // Five frames make rows of three.
  ASSERT_EQ(whole.width, 192);
  ASSERT_EQ(whole.height, 96);
  const std::string atlas = file_text(folder.file("fx.json"));
  EXPECT_NE(atlas.find(R"("frame_0004.png":{"frame":{"x":64,"y":48,"w":64,"h":48})"),
            std::string::npos)
      << atlas;
  EXPECT_NE(atlas.find(R"("image":"fx.png")"), std::string::npos);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.file("seq")))
    names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names, (std::vector<std::string>{"frame_0000.png", "frame_0001.png", "frame_0002.png",
                                             "frame_0003.png", "frame_0004.png"}));
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const pixel_image frame = imagemagick::decode(folder.file("seq/" + names[i]), 4);
    EXPECT_TRUE(same_pixels(cell(whole, i % 3 * 64, i / 3 * 48, 64, 48), frame));
  }
  // Successive frames differ: the effect moves between them.
  EXPECT_FALSE(same_pixels(cell(whole, 0, 0, 64, 48), cell(whole, 64, 0, 64, 48)));
}

TEST_F(RenderCommand, TwoRunsGiveIdenticalBytes) {
  for (const char* run : {"a", "b"}) {
    fs::create_directory(folder.file(run));
    const outcome result = render(imagemagick::quoted(effect) + " --sheet " +
                                  folder.file(std::string(run) + "/fx.png") +
                                  " --frames 6 --warmup auto --zoom 4x3");
    ASSERT_EQ(result.status, 0) << result.errors;
  }
  for (const char* file : {"fx.png", "fx.json"}) {
    SCOPED_TRACE(file);
    const std::string first = file_text(folder.file(std::string("a/") + file));
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(first, file_text(folder.file(std::string("b/") + file)));
  }
}

// Straight alpha done right: each transparent frame laid over black is the
// frame drawn over black, to one level in every channel.
TEST_F(RenderCommand, TransparentFramesOverBlackAreTheBlackFramesWithinOneLevel) {
  const std::string options = " --frames 4 --size 200x150 --warmup auto --every 7";
  ASSERT_EQ(render(imagemagick::quoted(effect) + " --sheet " + folder.file("clear.png") + options)
                .status,
            0);
  ASSERT_EQ(render(imagemagick::quoted(effect) + " --sheet " + folder.file("black.png") + options +
                   " --background '#000000'")
                .status,
            0);
  const pixel_image clear = imagemagick::decode(folder.file("clear.png"), 4);
  const pixel_image black = imagemagick::decode(folder.file("black.png"), 4);
  ASSERT_EQ(clear.pixels.size(), black.pixels.size());
  std::size_t partly_covered = 0;
  std::size_t lit = 0;
  int worst = 0;
  for (std::size_t i = 0; i < clear.pixels.size(); i += 4) {
    const int alpha = clear.pixels[i + 3];
    partly_covered += alpha > 0 && alpha < 255;
    ASSERT_EQ(black.pixels[i + 3], 255);
    for (int c = 0; c < 3; ++c) {
      const int over_black = (clear.pixels[i + c] * alpha + 127) / 255;
      worst = std::max(worst, std::abs(over_black - int(black.pixels[i + c])));
      lit += black.pixels[i + c] > 32;
    }
  }
  EXPECT_LE(worst, 1);
  EXPECT_GT(partly_covered, 1000u);
  EXPECT_GT(lit, 1000u);
}

// A texture name is looked up as the editor looks it up (texture_places.h),
// by the program installed into a folder of its own.
TEST_F(RenderCommand, TexturesComeFromTheWorkingFolderThenBesideTheEffectThenTheInstalledOnes) {
  scratch_folder prefix;
  fs::create_directories(prefix.file("bin"));
  fs::copy_file(BRISMERE_EXECUTABLE, prefix.file("bin/brismere"));
  const fs::path installed = prefix.file("share/brismere/particle_images");
  scratch_folder working;
  const std::string name = "particle_images\\lookup.rgb";
  put_file(folder.file("fx.spe"),
           "<standard_emitter>\ntexture_file: \"" + name +
               "\"\ncolor_fun:\n<color_map>\n0 :: ( 255 , 255 , 255 , 255 )\n<\\color_map>\n"
               "<\\standard_emitter>\n");

  place_one_colour_picture(installed, "lookup.rgb", 2);
  for (const texture_place_case& c : texture_place_cases) {
    SCOPED_TRACE(c.name);
    const fs::path in_working = working.file("particle_images");
    const fs::path beside = folder.file("particle_images");
    fs::remove_all(in_working);
    fs::remove_all(beside);
    if (c.in_working_folder) place_one_colour_picture(in_working, "lookup.rgb", 0);
    if (c.beside_effect) place_one_colour_picture(beside, "lookup.rgb", 1);
    const std::string sheet = working.file("sheet.png");
    const outcome result = render_with(prefix.file("bin/brismere"),
                                       folder.file("fx.spe") + " --sheet " + sheet +
                                           " --frames 1 --warmup 60 --background '#000000'",
                                       working.file(""));
    ASSERT_EQ(result.status, 0) << result.errors;
    const pixel_image picture = imagemagick::decode(sheet, 3);
    long long sums[3] = {0, 0, 0};
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x)
        for (int channel = 0; channel < 3; ++channel) sums[channel] += picture.pixel(x, y)[channel];
    EXPECT_GT(sums[c.channel], 1000);
    for (int channel = 0; channel < 3; ++channel) {
      if (channel != c.channel) EXPECT_EQ(sums[channel], 0) << "channel " << channel;
    }
  }
}

// Each failure: its status, a message naming the file or the fault, and not
// one file written.
TEST_F(RenderCommand, EachFailureGivesItsStatusAndLeavesNoFile) {
  put_file(folder.file("plain file"), "in the way");
  put_file(folder.file("lost texture.spe"),
           "<standard_emitter>\ntexture_file: \"particle_images\\nowhere.rgb\"\n<\\standard_emitter>\n");
  const std::string in_the_way = imagemagick::quoted(folder.file("plain file"));
  const std::string fx = imagemagick::quoted(effect);
  struct failure_case {
    const char* label;
    std::string arguments;
    int status;
    std::string words;
  };
  const failure_case cases[] = {
      {"missing effect", imagemagick::quoted(folder.file("missing.spe")) + " --sheet " +
                             folder.file("out.png"),
       1, "missing.spe"},
      {"texture not found", imagemagick::quoted(folder.file("lost texture.spe")) + " --sheet " +
                                folder.file("out.png"),
       1, "particle_images\\nowhere.rgb"},
      {"sheet in a folder that is a file", fx + " --sheet " + in_the_way + "/out.png", 1,
       "plain file/out.png"},
      {"sequence in a folder that is a file", fx + " --sequence " + in_the_way + "/frames", 1,
       "plain file/frames"},
      {"bad size", fx + " --sheet " + folder.file("out.png") + " --size 0x100", 2,
       "usage: brismere --render"},
      {"size not a size", fx + " --sheet " + folder.file("out.png") + " --size big", 2,
       "WIDTHxHEIGHT"},
      {"unknown option", fx + " --sheet " + folder.file("out.png") + " --loop", 2,
       "unknown option \"--loop\""},
      {"no output", fx, 2, "usage: brismere --render"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const outcome result = render(c.arguments);
    EXPECT_EQ(result.status, c.status);
    EXPECT_NE(result.errors.find(c.words), std::string::npos) << result.errors;
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"lost texture.spe", "plain file"}));
  }
}

}  // namespace brismere
