// The edit history beside a large running effect: the time one edit takes
// with 100,000 live particles, and the memory a history of 1,000 edits holds
// (heap bytes in use, measured by the C library), beside what the particles
// themselves take. Both must follow the settings, never the particles.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstddef>
#include <memory>

#include "engine/default_emitter.h"
#include "engine/random_generator.h"
#include "document/edit_session.h"

using namespace brismere;

namespace {

constexpr std::size_t live_particles = 100000;
constexpr int edits = 1000;

standard_emitter emitter_with_live_particles() {
  standard_emitter emitter = make_default_emitter();
  random_generator random;
  emitter.lifespan = 1000000;
  emitter.emit_rate = 10000;
  while (emitter.particles.size() < live_particles) emitter.step(random);
  emitter.emit_rate = 2;
  return emitter;
}

std::size_t heap_in_use() { return mallinfo2().uordblks; }

void BM_edit_with_live_particles(benchmark::State& state) {
  standard_emitter emitter = emitter_with_live_particles();
  edit_session session(emitter);
  std::int32_t lifespan = 0;
  for (auto _ : state) {
    session.edit("Change Lifespan", [&](standard_emitter& e) { e.lifespan = ++lifespan; });
  }
  state.counters["live"] = double(emitter.particles.size());
}
BENCHMARK(BM_edit_with_live_particles);

void BM_history_memory(benchmark::State& state) {
  standard_emitter emitter = emitter_with_live_particles();
  const double particle_bytes = double(emitter.particles.capacity() * sizeof(particle));
  double history_bytes = 0;
  for (auto _ : state) {
    const std::size_t before = heap_in_use();
    auto session = std::make_unique<edit_session>(emitter);
    for (int i = 1; i <= edits; ++i) {
      // Every kind of settings change, the colour map's too.
      session->edit("Change Color Point", [i](standard_emitter& e) {
        std::vector<color_point> points = e.color_fun.copy_points();
        points[1].color.g = float(i % 256);
        e.color_fun = color_map(points);
        e.lifespan = i;
      });
    }
    history_bytes = double(heap_in_use() - before);
    benchmark::DoNotOptimize(session.get());
  }
  state.counters["edits"] = double(edits);
  state.counters["history_bytes"] = history_bytes;
  state.counters["bytes_per_edit"] = history_bytes / edits;
  state.counters["particle_bytes"] = particle_bytes;
}
BENCHMARK(BM_history_memory)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
