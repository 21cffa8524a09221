// Headless frame export, as `brismere --render` does it: an EGL context with
// no display, the default effect from a fresh start with its lifespan of
// warm-up steps, then 32 frames, two steps apart, to a sprite sheet with its
// atlas (drawing, read-back, straight alpha, PNG encoding and writing all
// counted). "frames/s" is the throughput, warm-up included. The last
// benchmarks run the real command, start to end, and report the peak memory
// of that process: a 64-frame 512x512 sheet, and 64 frames at 256x256 as an
// animated GIF beside the same frames as a sheet (what choosing the GIF's
// palette and encoding it cost).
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
  const std::string command = std::string(BRISMERE_EXECUTABLE) +
                              " --render tests/corpus/spe/default.spe " + options +
                              " --frames 64 --warmup auto >/dev/null";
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
       "--sheet " + (scratch() / "big.png").string() + " --size 512x512", 1},
      {"sheet_64x256x256/command", "--sheet " + (scratch() / "small.png").string(), 3},
      {"gif_64x256x256/command", "--gif " + (scratch() / "small.gif").string(), 3},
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
