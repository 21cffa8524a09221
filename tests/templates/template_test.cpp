// Every template of templates/, played as the user and a game play it: the
// real program renders it headless (`brismere --render`), after an export
// and import too, and the runtime library plays it beside the editor's
// engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "brismere/runtime.h"
#include "engine/random_generator.h"
#include "engine/standard_emitter.h"
#include "gallery/effect_templates.h"
#include "runtime/emitter_reader.h"
#include "runtime/emitter_writer.h"
#include "tests/commands/file_reading.h"
#include "tests/headless/program_run.h"
#include "tests/images/test_images.h"
#include "tests/runtime/drawn_bits.h"

namespace brismere {

namespace {

const std::string source_dir = BRISMERE_SOURCE_DIR;

std::vector<effect_template> every_template() {
  return templates_in(source_dir + "/templates");
}

// Frames of `effect` as the program renders them from the checkout, where
// the templates' textures are found: `frames` frames, one every `every`
// steps, small, over black.
// The files of the frames, in order.
std::vector<std::string> rendered_frames(const std::string& effect, const scratch_folder& out,
                                         int frames, int every) {
  const outcome run =
      render_with(BRISMERE_EXECUTABLE,
                  imagemagick::quoted(effect) + " --sequence " + out.file("frames") +
                      " --frames " + std::to_string(frames) + " --every " +
                      std::to_string(every) + " --size 96x96 --background '#000000'",
                  source_dir);
  EXPECT_EQ(run.status, 0) << run.errors;
  std::vector<std::string> files;
  for (int i = 0; i < frames && run.status == 0; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "frames/frame_%04d.png", i);
    files.push_back(out.file(name));
  }
  return files;
}

// The share of the picture's pixels that are not the black background.
double covered_share(const pixel_image& picture) {
  std::size_t covered = 0;
  const std::size_t pixels = std::size_t(picture.width) * std::size_t(picture.height);
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint8_t* p = picture.pixels.data() + i * std::size_t(picture.channels);
    if (p[0] > 8 || p[1] > 8 || p[2] > 8) ++covered;
  }
  return double(covered) / double(pixels);
}

}  // namespace

// A template as a test's parameter is its file.
void PrintTo(const effect_template& shown, std::ostream* out) { *out << shown.file; }

namespace {

class TemplateTest : public testing::TestWithParam<effect_template> {
 protected:
  std::string file() const { return GetParam().file.string(); }
  scratch_folder folder;
};

}  // namespace

TEST(Templates, TwelveAtLeastEachNamedAfterItsFile) {
  const std::vector<effect_template> templates = every_template();
  std::vector<std::string> names;
  for (const effect_template& t : templates) names.push_back(t.name);
  for (const char* name : {"Bubbles", "Dust", "Explosion", "Fire", "Fireflies", "Fountain",
                           "Magic Aura", "Rain", "Smoke", "Snow", "Sparks", "Trail"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST(Templates, NamesComeFromTheFileName) {
  EXPECT_EQ(template_name("magic_aura.spe"), "Magic Aura");
  EXPECT_EQ(template_name("/x/camp-fire.spe"), "Camp Fire");
  EXPECT_EQ(template_name("rain.spe"), "Rain");
}

// Each frame shows the effect over a fair part of the picture, and no two
// frames in a row are the same picture.
TEST_P(TemplateTest, ShowsSomethingThatMoves) {
  std::vector<pixel_image> frames;
  for (const std::string& frame : rendered_frames(file(), folder, 6, 10))
    frames.push_back(imagemagick::decode(frame, 3));
  ASSERT_EQ(frames.size(), 6u);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    EXPECT_GT(covered_share(frames[i]), 0.01) << "frame " << i;
    if (i > 0) {
      EXPECT_NE(frames[i].pixels, frames[i - 1].pixels) << "frame " << i;
    }
  }
}

// Read and written again as the editor's export writes it, a template
// renders the very same frames.
TEST_P(TemplateTest, ExportedAndImportedGivesTheSameFrames) {
  const std::string exported = folder.file("exported.spe");
  {
    std::ofstream out(exported, std::ios::binary);
    write_standard_emitter(out, read_standard_emitter(file()));
  }
  scratch_folder original_frames, exported_frames;
  const std::vector<std::string> original = rendered_frames(file(), original_frames, 4, 15);
  const std::vector<std::string> again = rendered_frames(exported, exported_frames, 4, 15);
  ASSERT_EQ(original.size(), 4u);
  ASSERT_EQ(again.size(), original.size());
  for (std::size_t i = 0; i < original.size(); ++i) {
    EXPECT_EQ(file_text(again[i]), file_text(original[i])) << "frame " << i;
  }
}

// A game's instance of the template plays the editor's particles, to the
// bit, from its start (seed, prewarm) on.
TEST_P(TemplateTest, TheRuntimePlaysItAsTheEditorDoes) {
  standard_emitter editor = read_standard_emitter(file());
  random_generator random;
  start_effect(editor, random);
  brismere::instance running(brismere::effect::from_file(file()));
  ASSERT_EQ(drawn_bits_of(running), drawn_bits_of(editor)) << "at the start";
  std::size_t most = 0;
  for (int step = 1; step <= 240; ++step) {
    editor.step(random);
    running.step();
    most = std::max(most, running.particle_count());
    ASSERT_EQ(drawn_bits_of(running), drawn_bits_of(editor)) << "step " << step;
  }
  EXPECT_GT(most, 0u);
}

INSTANTIATE_TEST_SUITE_P(EveryTemplate, TemplateTest, testing::ValuesIn(every_template()),
                         [](const testing::TestParamInfo<effect_template>& info) {
                           return info.param.file.stem().string();
                         });

}  // namespace brismere
