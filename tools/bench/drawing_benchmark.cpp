// Time for one frame of the canvas (clear, particles, glFinish so that the
// renderer's own threads are counted) from a running emitter's particles, drawn
// in batches as the editor does and by the immediate-mode reference loop, side
// by side from the same particles; the table at the end gives their ratio.
// The CPU column is this thread alone: the cost of handing the particles to
// OpenGL. With Mesa's software renderer the rest of the wall time is
// rasterisation on its own threads, the same work for both paths, so where
// the particles cover much of the view it bounds what batching can gain.
// At 10k particles the batched frame is also timed with every particle
// turned (a spin), against the same particles upright: the cost of turning
// each quad's corners on the CPU.
// Needs a display: `make bench` runs it under a virtual one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/utils.h>

#include "document/effect_document.h"
#include "engine/particle.h"
#include "engine/random_generator.h"
#include "textures/texture_cache.h"
#include "tools/reference_drawing/immediate_particle_drawing.h"
#include "view/test_gl_canvas.h"

using namespace brismere;

namespace {

// Emission settings whose steady state holds the wanted number of particles.
struct load {
  std::int32_t emit_rate;
  std::int32_t lifespan;
  // Radians a step each particle turns; 0 leaves them upright.
  float spin = 0;
  std::size_t particles() const { return std::size_t(emit_rate) * std::size_t(lifespan); }
};

// The default effect, then dense ones of ten and a hundred thousand.
constexpr load loads[] = {{2, 120}, {80, 125}, {800, 125}};

enum class path { batched, reference };

TestGLCanvas* canvas = nullptr;

// The particles of the real emitter, with its texture, once every particle
// alive was born in the run (so ages, colours and sizes are all present).
// Made once per load, so both paths draw the very same particles.
const std::vector<particle>& steady_state(const load& l) {
  static std::map<std::pair<std::size_t, float>, std::vector<particle>> states;
  const std::pair<std::size_t, float> key{l.particles(), l.spin};
  auto found = states.find(key);
  if (found != states.end()) return found->second;
  standard_emitter emitter = canvas->document().emitter();
  random_generator random;
  emitter.particles.clear();
  emitter.emit_rate = l.emit_rate;
  emitter.lifespan = l.lifespan;
  emitter.spin = l.spin;
  for (std::int32_t step = 0; step <= l.lifespan + 1; ++step) emitter.step(random);
  return states.emplace(key, emitter.particles).first->second;
}

void draw_frame(path p) {
  if (p == path::batched) {
    canvas->Render();
  } else {
    canvas->RenderWith(draw_particles_immediate);
  }
  glFinish();
}

// The view's document shows `particles` from now on.
void show(const std::vector<particle>& particles) {
  canvas->document().session().edit("Show", [&particles](standard_emitter& e) {
    e.particles = particles;
  });
}

void BM_frame(benchmark::State& state, path p, load l) {
  show(steady_state(l));
  if (!canvas->MakeContextCurrent()) {
    state.SkipWithError("the canvas has no current OpenGL context");
    return;
  }
  // The batch's arrays grow on its first frame at a new size.
  for (int i = 0; i < 3; ++i) draw_frame(p);
  for (auto _ : state) draw_frame(p);
  state.counters["particles"] = double(canvas->document().emitter().particles.size());
}

// The console table, then per particle count the batched frame's time as a
// fraction of the reference's.
class ratio_reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const std::string& name = run.run_name.function_name;
      const std::size_t count = std::stoul(name.substr(name.rfind('/') + 1));
      both_paths& at = times[count];
      frame_time& time = name.find("/batched/") != std::string::npos ? at.batched
                         : name.find("/turned/") != std::string::npos ? at.turned
                                                                       : at.reference;
      time = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%10s %12s %14s %8s %16s %18s %10s\n", "particles", "batched ms",
                "reference ms", "ratio", "batched CPU ms", "reference CPU ms", "CPU ratio");
    for (const auto& [count, t] : times) {
      if (t.batched.wall <= 0 || t.reference.wall <= 0 || t.reference.cpu <= 0) continue;
      std::printf("%10zu %12.3f %14.3f %8.3f %16.3f %18.3f %10.3f\n", count, t.batched.wall,
                  t.reference.wall, t.batched.wall / t.reference.wall, t.batched.cpu,
                  t.reference.cpu, t.batched.cpu / t.reference.cpu);
    }
    std::printf("\n%10s %12s %12s %8s %16s %16s %10s\n", "particles", "upright ms", "turned ms",
                "ratio", "upright CPU ms", "turned CPU ms", "CPU ratio");
    for (const auto& [count, t] : times) {
      if (t.turned.wall <= 0 || t.batched.wall <= 0 || t.batched.cpu <= 0) continue;
      std::printf("%10zu %12.3f %12.3f %8.3f %16.3f %16.3f %10.3f\n", count, t.batched.wall,
                  t.turned.wall, t.turned.wall / t.batched.wall, t.batched.cpu, t.turned.cpu,
                  t.turned.cpu / t.batched.cpu);
    }
  }

 private:
  struct frame_time {
    double wall = 0;
    double cpu = 0;
  };
  struct both_paths {
    frame_time batched, reference, turned;
  };
  std::map<std::size_t, both_paths> times;
};

bool wait_for_first_frame() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!canvas->gl_initialised && std::chrono::steady_clock::now() < deadline) {
    wxTheApp->Yield(true);
    wxTheApp->ProcessPendingEvents();
    wxMilliSleep(10);
  }
  return canvas->gl_initialised;
}

// The renderer compiles its shaders during the first seconds of drawing,
// which would be charged to whichever benchmark ran first.
void warm_up() {
  show(steady_state(loads[1]));
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (std::chrono::steady_clock::now() < until) {
    draw_frame(path::batched);
    draw_frame(path::reference);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "cannot start the toolkit (is there a display? run under xvfb-run)\n");
    return 2;
  }
  // The size of the editor's window when it starts.
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Brismere drawing benchmark", wxDefaultPosition,
                            wxSize(640, 480));
  effect_document document(
      [](const std::string& name) { return texture_cache::instance().texture_of(name); },
      frame_loop_now());
  canvas = new TestGLCanvas(frame, document);
  frame->Show();
  if (!canvas->MakeContextCurrent() || document.emitter().texture_id == 0) {
    std::fprintf(stderr, "the particle texture did not load: run from the project folder\n");
    return 2;
  }
  if (!wait_for_first_frame() || !canvas->MakeContextCurrent()) {
    std::fprintf(stderr, "the canvas drew no frame\n");
    return 2;
  }
  warm_up();

  for (const load& l : loads) {
    for (path p : {path::batched, path::reference}) {
      const std::string name = std::string("frame/") +
                               (p == path::batched ? "batched/" : "reference/") +
                               std::to_string(l.particles());
      // A dense frame takes a good part of a second: two seconds give more
      // than one frame to average.
      benchmark::RegisterBenchmark(name.c_str(), BM_frame, p, l)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime()
          ->MinTime(2.0);
    }
  }
  const load turned{loads[1].emit_rate, loads[1].lifespan, 0.05f};
  benchmark::RegisterBenchmark(("frame/turned/" + std::to_string(turned.particles())).c_str(),
                               BM_frame, path::batched, turned)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->MinTime(2.0);
  ratio_reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  frame->Destroy();
  wxTheApp->ProcessPendingEvents();
  wxEntryCleanup();
  return 0;
}
