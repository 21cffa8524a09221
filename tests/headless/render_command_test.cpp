// `brismere --render` run as a user or a build server runs it: the real
// program, with no display at all, its files checked with ImageMagick.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/commands/file_reading.h"
#include "tests/headless/program_run.h"
#include "tests/images/test_images.h"
#include "tests/textures/texture_places.h"

namespace brismere {

namespace fs = std::filesystem;

namespace {

const std::string effect = std::string(BRISMERE_SOURCE_DIR) + "/tests/corpus/spe/default.spe";

// A haze: 400 faint particles (alpha 4 of 255, times the texture's) piled
// up at the centre by each step, where they stay.
const char haze_effect[] =
    "<standard_emitter>\ndir: 0\ng: 0\nemit_rate: 400\nspeed: 0\nlifespan: 100\n"
    "texture_file: \"particle_images\\particle8.rgb\"\ncolor_fun:\n<color_map>\n"
    "0 :: ( 255 , 200 , 120 , 4 )\n1 :: ( 255 , 200 , 120 , 4 )\n<\\color_map>\n"
    "<\\standard_emitter>\n";

// The program of the build, run from `folder`.
outcome render(const std::string& arguments, const std::string& folder = BRISMERE_SOURCE_DIR) {
  return render_with(BRISMERE_EXECUTABLE, arguments, folder);
}

// The same run started in the background, its output thrown away; returns
// the process, which the caller waits for.
pid_t start_render(const std::vector<std::string>& arguments) {
  std::vector<const char*> argv = {BRISMERE_EXECUTABLE, "--render"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    const int nowhere = ::open("/dev/null", O_RDWR);
    ::dup2(nowhere, STDIN_FILENO);
    ::dup2(nowhere, STDOUT_FILENO);
    ::dup2(nowhere, STDERR_FILENO);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    // As a shell starts a command in the foreground, whatever this process
    // ignores.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    if (::chdir(BRISMERE_SOURCE_DIR) == 0) ::execv(argv[0], const_cast<char**>(argv.data()));
    ::_exit(127);
  }
  return child;
}

std::vector<std::string> names_in(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error))
    names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

std::size_t hidden_files_in(const std::string& folder) {
  const std::vector<std::string> names = names_in(folder);
  return std::count_if(names.begin(), names.end(),
                       [](const std::string& name) { return name[0] == '.'; });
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
  // Progress is for terminals only; the result is one line.
  EXPECT_EQ(sheet.errors, "");
  // Then what drawing the frames costs a game, pixel by pixel.
  const std::regex overdraw_line("Overdraw: mean [0-9]+\\.[0-9]{2}, largest [1-9][0-9]* \\(of the covered pixels\\)\n");
  const std::string written_sheet =
      "Wrote 5 frames to " + folder.file("fx.png") + " and its atlas " + folder.file("fx.json") + "\n";
  ASSERT_EQ(sheet.output.substr(0, written_sheet.size()), written_sheet);
  EXPECT_TRUE(std::regex_match(sheet.output.substr(written_sheet.size()), overdraw_line)) << sheet.output;
  const outcome sequence =
      render(imagemagick::quoted(effect) + " --sequence " + folder.file("seq") + options);
  ASSERT_EQ(sequence.status, 0) << sequence.errors;
  // The same frames: the same overdraw.
  EXPECT_EQ(sequence.output, "Wrote 5 frames to " + folder.file("seq") + "\n" +
                                 sheet.output.substr(written_sheet.size()));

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

// An effect whose emitter follows a recorded path, simplified to its keys
// ("<path_keys>"), renders the same frames as the path written a place a
// step, which it stands for (places that six digits hold, sixteenths), and
// other frames than the emitter standing still.
TEST_F(RenderCommand, ASimplifiedPathRendersAsThePlaceAStepItStandsFor) {
  const std::string start =
      "<standard_emitter>\ndir: 0\ng: 0\nemit_rate: 3\nspeed: 0.02\nlifespan: 30\n"
      "texture_file: \"particle_images\\particle8.rgb\"\ncolor_fun:\n<color_map>\n"
      "0 :: ( 255 , 255 , 255 , 255 )\n1 :: ( 255 , 255 , 255 , 255 )\n<\\color_map>\n";
  // Across to the right in 32 steps, then up and back in 32 more.
  std::string keys = "path_fun:\n<path_keys>\n0 -2 0\n32 2 0\n64 -2 2\n<\\path_keys>\n";
  std::string places = "path_fun:\n<path>\n";
  for (int step = 0; step <= 64; ++step) {
    const double x = step <= 32 ? -2 + step / 8.0 : 2 - (step - 32) / 8.0;
    const double y = step <= 32 ? 0 : (step - 32) / 16.0;
    places += std::to_string(x) + " " + std::to_string(y) + "\n";
  }
  places += "<\\path>\n";
  const std::string end = "<\\standard_emitter>\n";
  struct variant {
    const char* name;
    std::string text;
  };
  const variant variants[] = {{"keys", start + keys + end},
                              {"places", start + places + end},
                              {"still", start + end}};
  std::vector<std::string> sheets;
  for (const variant& v : variants) {
    const std::string file = folder.file(std::string(v.name) + ".spe");
    put_file(file, v.text);
    const std::string sheet = folder.file(std::string(v.name) + ".png");
    const outcome result = render(imagemagick::quoted(file) + " --sheet " + sheet +
                                  " --frames 8 --every 9 --size 64x48");
    ASSERT_EQ(result.status, 0) << v.name << ": " << result.errors;
    sheets.push_back(file_text(sheet));
  }
  EXPECT_GT(sheets[0].size(), 100u);
  EXPECT_EQ(sheets[0], sheets[1]);
  EXPECT_NE(sheets[0], sheets[2]);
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

// A straight-alpha picture laid over an opaque colour as a browser or an
// engine lays it, exactly: (colour x alpha + background x (255 - alpha)) /
// 255, rounded. (ImageMagick's -flatten was seen to land a level below
// that, which would take up the tolerance the test allows.)
pixel_image laid_over(const pixel_image& picture, const std::uint8_t (&background)[3]) {
  pixel_image laid(picture.width, picture.height, 3);
  for (std::size_t i = 0, o = 0; i < picture.pixels.size(); i += 4, o += 3) {
    const int alpha = picture.pixels[i + 3];
    for (int c = 0; c < 3; ++c)
      laid.pixels[o + c] = std::uint8_t(
          (picture.pixels[i + c] * alpha + background[c] * (255 - alpha) + 127) / 255);
  }
  return laid;
}

// The transparent sheet laid over a colour and the sheet drawn over that
// colour are one picture, to one level: the frames gather their colours in
// floating point and become 8 bits once. Drawn in 8 bits they rounded at
// every blend, and a haze of faint particles differed by 24 levels over
// #203040 and by 36 over white.
TEST_F(RenderCommand, TheTransparentSheetOverAnyColourIsTheSheetDrawnOverIt) {
  put_file(folder.file("haze.spe"), haze_effect);
  struct effect_case {
    const char* label;
    std::string file;
    std::string options;
    // Pixels neither empty nor wholly covered: the ones that tell.
    std::size_t partly_covered;
  };
  const effect_case effects[] = {
      {"haze", folder.file("haze.spe"), " --frames 2 --every 1 --size 96x96 --zoom 4x3", 60},
      {"default", effect, " --frames 4 --every 7 --size 200x150 --warmup auto", 1000},
  };
  for (const auto& e : effects) {
    SCOPED_TRACE(e.label);
    const std::string clear = folder.file(std::string(e.label) + ".png");
    ASSERT_EQ(render(imagemagick::quoted(e.file) + " --sheet " + clear + e.options).status, 0);
    const pixel_image transparent = imagemagick::decode(clear, 4);
    std::size_t partly_covered = 0;
    for (std::size_t i = 3; i < transparent.pixels.size(); i += 4)
      partly_covered += transparent.pixels[i] > 0 && transparent.pixels[i] < 255;
    EXPECT_GT(partly_covered, e.partly_covered);
    struct colour_case {
      const char* option;
      std::uint8_t rgb[3];
    };
    const colour_case colours[] = {{"#203040", {0x20, 0x30, 0x40}},
                                   {"#ffffff", {0xff, 0xff, 0xff}},
                                   {"#000000", {0, 0, 0}},
                                   {"#c08020", {0xc0, 0x80, 0x20}}};
    for (const auto& colour : colours) {
      SCOPED_TRACE(colour.option);
      const std::string drawn = folder.file("drawn.png");
      ASSERT_EQ(render(imagemagick::quoted(e.file) + " --sheet " + drawn + e.options +
                       " --background '" + colour.option + "'")
                    .status,
                0);
      const pixel_image opaque = imagemagick::decode(drawn, 4);
      for (std::size_t i = 3; i < opaque.pixels.size(); i += 4) ASSERT_EQ(opaque.pixels[i], 255);
      EXPECT_TRUE(same_pixels(laid_over(transparent, colour.rgb), rgb_reference(opaque), 1));
    }
  }
}

// A signal stops the export where it is: the files it staged go, and so does
// the folder it made, while a folder it reuses keeps what it held.
TEST_F(RenderCommand, ASignalStopsTheExportAndLeavesNothing) {
  struct signal_case {
    const char* label;
    int signal;
    int status;
    bool folder_exists;
  };
  const signal_case cases[] = {
      {"interrupt into a new folder", SIGINT, 130, false},
      {"termination into a used folder", SIGTERM, 143, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string frames = folder.file("frames");
    fs::remove_all(frames);
    if (c.folder_exists) {
      fs::create_directory(frames);
      put_file(frames + "/frame_0000.png", "older");
      put_file(frames + "/notes.txt", "mine");
    }
    const pid_t program = start_render(
        {effect, "--sequence", frames, "--frames", "10000", "--size", "32x32"});
    ASSERT_GT(program, 0);
    // Stopped once it has staged a few frames.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (hidden_files_in(frames) < 3 && std::chrono::steady_clock::now() < give_up)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(hidden_files_in(frames), 3u);
    ::kill(program, c.signal);
    int status = 0;
    ASSERT_EQ(::waitpid(program, &status, 0), program);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    if (c.folder_exists) {
      EXPECT_EQ(names_in(frames), (std::vector<std::string>{"frame_0000.png", "notes.txt"}));
      EXPECT_EQ(file_text(frames + "/frame_0000.png"), "older");
    } else {
      EXPECT_FALSE(fs::exists(frames));
    }
  }
}

// Twelve frames, then four of another effect into the same folder: the
// folder's frame files are the four, and nothing else in it is touched.
TEST_F(RenderCommand, AReusedFolderHoldsExactlyTheNewFrames) {
  const std::string frames = folder.file("frames");
  const outcome first = render(imagemagick::quoted(effect) + " --sequence " + frames +
                               " --frames 12 --size 32x32 --warmup 20");
  ASSERT_EQ(first.status, 0) << first.errors;
  const std::string old_first_frame = file_text(frames + "/frame_0000.png");
  put_file(frames + "/notes.txt", "mine");
  put_file(frames + "/frame_0003.jpg", "not a frame");
  put_file(frames + "/frame_12345.png", "not a frame");
  put_file(frames + "/Frame_0009.png", "not a frame");
  fs::create_directory(frames + "/frame_0030.png");
  put_file(folder.file("haze.spe"), haze_effect);

  const outcome second = render(imagemagick::quoted(folder.file("haze.spe")) + " --sequence " +
                                frames + " --frames 4 --size 32x32");
  ASSERT_EQ(second.status, 0) << second.errors;
  EXPECT_EQ(second.output.substr(0, second.output.find('\n') + 1),
            "Wrote 4 frames to " + frames + " and removed 8 older frames from it\n");
  EXPECT_EQ(names_in(frames),
            (std::vector<std::string>{"Frame_0009.png", "frame_0000.png", "frame_0001.png",
                                      "frame_0002.png", "frame_0003.jpg", "frame_0003.png",
                                      "frame_0030.png", "frame_12345.png", "notes.txt"}));
  EXPECT_NE(file_text(frames + "/frame_0000.png"), old_first_frame);
  EXPECT_EQ(file_text(frames + "/notes.txt"), "mine");
}

// Browsers refuse pictures over 8192 pixels a side: such a sheet is still
// written, with a warning that says what would fit.
TEST_F(RenderCommand, ASheetTooLargeForBrowsersIsWrittenWithAWarning) {
  const outcome wide = render(imagemagick::quoted(effect) + " --sheet " + folder.file("wide.png") +
                              " --frames 40 --columns 40 --size 256x64");
  ASSERT_EQ(wide.status, 0) << wide.errors;
  EXPECT_EQ(wide.errors,
            "brismere: warning: the sheet is 10240x64 pixels, and web browsers load no picture "
            "over 8192 pixels a side: 32 columns make it 8192x128\n");
  EXPECT_EQ(imagemagick::run("identify -format '%w %h' " + folder.file("wide.png")), "10240 64");
}

// How far apart two pictures of one size are, over all their samples.
struct difference {
  double mean = 0;
  int largest = 0;
};

difference difference_between(const pixel_image& a, const pixel_image& b) {
  difference d;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    const int apart = std::abs(int(a.pixels[i]) - int(b.pixels[i]));
    d.mean += apart;
    d.largest = std::max(d.largest, apart);
  }
  d.mean /= double(a.pixels.size());
  return d;
}

// An animated GIF plays the frames of a sequence drawn over the same colour,
// from the steady state, forever: its NETSCAPE2.0 block with a loop count of
// 0. Its 256 colours hold the frames within a stated tolerance (read by
// ImageMagick, an independent decoder): a mean of at most 2 levels a
// sample, and no sample more than 48 levels off where dithering mixes two
// far colours of the palette.
TEST_F(RenderCommand, AGifPlaysTheFramesOfASequenceOverAndOverFromTheSteadyState) {
  const std::string options = " --frames 6 --every 3 --size 96x72";
  const outcome gif = render(imagemagick::quoted(effect) + " --gif " + folder.file("fx.gif") +
                             options + " --background '#102030'");
  ASSERT_EQ(gif.status, 0) << gif.errors;
  EXPECT_EQ(gif.errors, "");
  EXPECT_EQ(gif.output.substr(0, gif.output.find('\n')),
            "Wrote 6 frames to " + folder.file("fx.gif"));
  const outcome sequence =
      render(imagemagick::quoted(effect) + " --sequence " + folder.file("seq") + options +
             " --warmup auto --background '#102030'");
  ASSERT_EQ(sequence.status, 0) << sequence.errors;

  const std::string bytes = file_text(folder.file("fx.gif"));
  const std::string loop_block = std::string("NETSCAPE2.0\x03\x01\x00\x00", 16);
  EXPECT_NE(bytes.find(loop_block), std::string::npos) << "no loop forever";
  // Six frames of five hundredths of a second (3 steps at 60 a second).
  EXPECT_EQ(imagemagick::run("identify -format '%T %wx%h\n' " + folder.file("fx.gif")),
            "5 96x72\n5 96x72\n5 96x72\n5 96x72\n5 96x72\n5 96x72\n");
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const pixel_image played =
        imagemagick::decode(folder.file("fx.gif") + "[" + std::to_string(i) + "]", 3);
    const pixel_image drawn =
        imagemagick::decode(folder.file("seq/frame_000" + std::to_string(i) + ".png"), 3);
    const difference d = difference_between(played, drawn);
    EXPECT_LE(d.mean, 2.0);
    EXPECT_LE(d.largest, 48);
  }
}

// A seamless loop shorter than the longest lifespan is written, with a
// warning that says how many frames would cover it; a covering one is not
// warned of.
TEST_F(RenderCommand, ALoopShorterThanTheLifespanIsWrittenWithAWarning) {
  const outcome short_loop = render(imagemagick::quoted(effect) + " --loop --sequence " +
                                    folder.file("short") + " --frames 8 --size 32x32");
  ASSERT_EQ(short_loop.status, 0) << short_loop.errors;
  EXPECT_EQ(short_loop.errors,
            "brismere: warning: the loop spans 16 steps, less than the longest lifespan (120 "
            "steps), so particles show at two ages at once: 60 frames of 2 steps cover it\n");
  EXPECT_EQ(names_in(folder.file("short")).size(), 8u);
  const outcome covering = render(imagemagick::quoted(effect) + " --loop --gif " +
                                  folder.file("loop.gif") + " --frames 30 --every 4 --size 32x32");
  ASSERT_EQ(covering.status, 0) << covering.errors;
  EXPECT_EQ(covering.errors, "");
  const outcome refused = render(imagemagick::quoted(effect) + " --loop --sheet " +
                                 folder.file("few.png") + " --frames 1 --every 1");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.errors.find("is too short for particles that live 120 steps"),
            std::string::npos)
      << refused.errors;
  EXPECT_FALSE(fs::exists(folder.file("few.png")));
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
      if (channel != c.channel) {
        EXPECT_EQ(sums[channel], 0) << "channel " << channel;
      }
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
      {"unknown option", fx + " --sheet " + folder.file("out.png") + " --repeat", 2,
       "unknown option \"--repeat\""},
      {"no output", fx, 2, "usage: brismere --render"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const outcome result = render(c.arguments);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.output, "");
    EXPECT_NE(result.errors.find(c.words), std::string::npos) << result.errors;
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"lost texture.spe", "plain file"}));
  }
}

}  // namespace brismere
