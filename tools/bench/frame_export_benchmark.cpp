// Headless frame export, as `brismere --render` does it: an EGL context with
// no display, the default effect from a fresh start with its lifespan of
// warm-up steps, then 32 frames, two steps apart, to a sprite sheet with its
// atlas (drawing, read-back, straight alpha, PNG encoding and writing all
// counted). "frames/s" is the throughput, warm-up included. The last
// benchmarks run the real command, start to end, and report the peak memory
// of that process: a 64-frame 512x512 sheet, and 64 frames at 256x256 as an
// animated GIF beside the same frames as a sheet (what choosing the GIF's
// palette and encoding it cost), then the smoke template, whose large
// translucent puffs make drawing the larger part of the time, at two sizes.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/default_emitter.h"
#include "textures/texture_cache.h"
#include "frames/frame_export_job.h"
#include "headless/egl_context.h"
#include "render/gl_texture_loader.h"
#include "wx_images/wx_image_codecs.h"

using namespace brismere;

namespace fs = std::filesystem;

namespace {

fs::path scratch() {
  static const fs::path folder = [] {
    char name[] = "/tmp/brismere-bench-XXXXXX";
    return fs::path(mkdtemp(name) ? name : "/tmp");
  }();
  return folder;
}

void BM_headless_export(benchmark::State& state, const standard_emitter* effect) {
  frame_export_settings settings;
  settings.path = (scratch() / "sheet.png").string();
  settings.width = settings.height = int(state.range(0));
  settings.warmup.reset();
  for (auto _ : state) {
    frame_export_job job(*effect, settings);
    while (!job.all_drawn()) job.draw_next_frame();
    job.save();
  }
  state.counters["frames/s"] = benchmark::Counter(double(settings.frames) * state.iterations(),
                                                  benchmark::Counter::kIsRate);
}

// The whole command in a process of its own: its peak resident memory is
// what a build server must have for such an export.
void BM_render_command(benchmark::State& state, const std::string& options) {
  const std::string command =
      std::string(BRISMERE_EXECUTABLE) + " --render " + options + " --warmup auto >/dev/null";
  for (auto _ : state) {
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the render command failed");
      return;
    }
  }
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  state.counters["peak_MiB"] = double(usage.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The sheets are PNG files, written through the codecs `--render` registers.
  register_wx_image_codecs();
  std::optional<egl_context> context;
  try {
    context.emplace();
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "%s\n", fault.what());
    return 2;
  }
  gl_texture_loader loader;
  texture_cache::instance().set_loader(&loader);
  std::optional<standard_emitter> effect = make_default_emitter();
  try {
    effect->texture_id = texture_cache::instance().lookup(effect->texture_file);
  } catch (const std::exception&) {
    std::fprintf(stderr, "the particle texture did not load: run from the project folder\n");
    return 2;
  }
  // The renderer compiles its shaders on first use.
  {
    frame_export_settings settings;
    settings.path = (scratch() / "warm.png").string();
    frame_export_job job(*effect, settings);
    while (!job.all_drawn()) job.draw_next_frame();
  }
  benchmark::RegisterBenchmark("headless_export/32_frames", BM_headless_export, &*effect)
      ->Arg(256)
      ->Arg(1024)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->MinTime(2.0);
  const struct {
    const char* name;
    std::string options;
    int runs;
  } commands[] = {
      {"sheet_64x512x512/peak_memory",
       "tests/corpus/spe/default.spe --frames 64 --sheet " + (scratch() / "big.png").string() +
           " --size 512x512",
       1},
      {"sheet_64x256x256/command",
       "tests/corpus/spe/default.spe --frames 64 --sheet " + (scratch() / "small.png").string(), 3},
      {"gif_64x256x256/command",
       "tests/corpus/spe/default.spe --frames 64 --gif " + (scratch() / "small.gif").string(), 3},
      {"smoke_sheet_60x256x256/command",
       "templates/smoke.spe --frames 60 --sheet " + (scratch() / "smoke.png").string(), 3},
      {"smoke_sheet_60x512x512/command",
       "templates/smoke.spe --frames 60 --size 512x512 --sheet " +
           (scratch() / "smoke_big.png").string(),
       3},
  };
  for (const auto& command : commands)
    benchmark::RegisterBenchmark(command.name, BM_render_command, command.options)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(command.runs);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  texture_cache::instance().release_textures();
  texture_cache::instance().set_loader(nullptr);
  effect.reset();
  context.reset();
  fs::remove_all(scratch());
  return 0;
}
