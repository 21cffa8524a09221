// The running editor's playback under load: the real application (menus,
// status bar, frame loop) on a virtual display, measured over 10 s of wall
// time with the default effect and with 10,000 and 100,000 live particles.
// "recording/10k" records a path of a fast circling drag at 10,000 particles.
// Counters: steps_per_s (the clock's promise: 60 at normal speed, while
// drawing keeps above four frames a second), frames_per_s, last_draw_ms (one
// frame's drawing time as the status bar shows it) and, paused, cpu_percent of one core used by the whole
// process, the renderer's threads included (goal: under 2 %).
// Needs a display: `make bench` runs it under a virtual one, from the
// project folder so that the particle texture loads. Settings go to a
// temporary home folder, never the user's.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/statusbr.h>
#include <wx/timer.h>

#include "app/my_app.h"
#include "app/my_frame.h"
#include "view/test_gl_canvas.h"

using namespace brismere;

namespace {

using clock_type = std::chrono::steady_clock;

struct load {
  const char* name;
  std::int32_t emit_rate;
  std::int32_t lifespan;
};

// The default effect, then dense ones of ten and a hundred thousand.
constexpr load loads[] = {{"default", 2, 120}, {"10k", 80, 125}, {"100k", 800, 125}};

TestGLCanvas* canvas = nullptr;

// Runs the application's own event loop for `seconds`, as the editor runs.
void run_editor_for(double seconds) {
  wxGUIEventLoop loop;
  wxTimer timer;
  timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.Exit(); });
  timer.StartOnce(int(seconds * 1000));
  loop.Run();
}

double process_cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Starts the effect afresh with `l` and runs until every particle alive was
// born in the run, so that the count is the steady one.
void start_load(const load& l) {
  effect_document& document = canvas->document();
  if (document.player().paused()) document.toggle_pause(frame_loop_now());
  document.session().edit("Change Paramaters", [&l](standard_emitter& e) {
    e.emit_rate = l.emit_rate;
    e.lifespan = l.lifespan;
  });
  document.restart(frame_loop_now());
  canvas->Refresh(false);
  run_editor_for(double(l.lifespan) / 60 + 1.5);
}

// The editor's own figures, the status bar's, over the whole span.
void measure_running(benchmark::State& state) {
  for (auto _ : state) {
    canvas->document().take_figures(frame_loop_now());
    const auto start = clock_type::now();
    run_editor_for(10);
    state.SetIterationTime(std::chrono::duration<double>(clock_type::now() - start).count());
    const playback_figures figures = canvas->document().take_figures(frame_loop_now());
    state.counters["steps_per_s"] = figures.steps_per_second;
    state.counters["frames_per_s"] = figures.frames_per_second;
    state.counters["last_draw_ms"] = figures.last_draw_ms;
    state.counters["particles"] = double(figures.live_particles);
  }
}

void BM_running(benchmark::State& state, load l) {
  start_load(l);
  measure_running(state);
}

// Recording a path while the emitter is held at a place that goes round a
// circle of two view units twice a second, moved as often as a fast mouse
// reports (every 4 ms): a fast drag. The recording restarts the effect, so
// the figures are taken once its particle count is steady again.
void BM_recording(benchmark::State& state, load l) {
  start_load(l);
  effect_document& document = canvas->document();
  document.start_recording(frame_loop_now());
  wxTimer mouse;
  int moves = 0;
  mouse.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    const double turn = ++moves * 0.004 * 2 * 6.283185307179586;
    document.hold_emitter_at(2 * std::cos(turn), 2 * std::sin(turn));
  });
  mouse.Start(4);
  run_editor_for(double(l.lifespan) / 60 + 1.5);
  measure_running(state);
  mouse.Stop();
  state.counters["path_steps"] = double(document.recorded_path().size());
  document.finish_recording(frame_loop_now());
}

void BM_paused(benchmark::State& state, load l) {
  start_load(l);
  canvas->document().toggle_pause(frame_loop_now());
  run_editor_for(0.5);
  for (auto _ : state) {
    const double cpu_before = process_cpu_seconds();
    const auto start = clock_type::now();
    run_editor_for(10);
    const double seconds = std::chrono::duration<double>(clock_type::now() - start).count();
    state.SetIterationTime(seconds);
    state.counters["cpu_percent"] = (process_cpu_seconds() - cpu_before) / seconds * 100;
  }
  state.counters["particles"] = double(canvas->document().emitter().particles.size());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  char home[] = "/tmp/brismere-bench-home-XXXXXX";
  if (!mkdtemp(home)) return 2;
  setenv("HOME", home, 1);
  setenv("XDG_CONFIG_HOME", (std::string(home) + "/.config").c_str(), 1);

  wxApp::SetInstance(new MyApp);
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "cannot start the toolkit (is there a display? run under xvfb-run)\n");
    return 2;
  }
  if (!wxTheApp->CallOnInit()) return 2;
  for (wxWindow* window : wxTopLevelWindows) {
    if (auto* frame = dynamic_cast<MyFrame*>(window)) {
      canvas = frame->canvas;
      // Hidden, the status bar leaves the figures to the benchmark.
      frame->GetStatusBar()->Hide();
    }
  }
  if (!canvas || canvas->document().emitter().texture_id == 0) {
    std::fprintf(stderr, "the editor did not start with its texture: run from the project folder\n");
    return 2;
  }
  // The renderer compiles its shaders during the first seconds of drawing.
  start_load(loads[1]);

  for (const load& l : loads) {
    benchmark::RegisterBenchmark((std::string("running/") + l.name).c_str(), BM_running, l)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
  }
  benchmark::RegisterBenchmark("recording/10k", BM_recording, loads[1])
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kSecond);
  for (const load& l : {loads[0], loads[2]}) {
    benchmark::RegisterBenchmark((std::string("paused/") + l.name).c_str(), BM_paused, l)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  for (wxWindow* window : wxTopLevelWindows) window->Destroy();
  while (!wxTopLevelWindows.empty()) run_editor_for(0.05);
  wxTheApp->OnExit();
  wxEntryCleanup();
  std::filesystem::remove_all(home);
  return 0;
}
