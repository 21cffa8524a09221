// Goals: a step through the public runtime API costs what the engine's own
// step costs (timed per live particle at 100k particles, both in this run),
// and an instance without particles is small. The memory figures are the
// heap bytes an instance takes, allocator overhead included, and its own size.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <string>
#include <vector>

#include "brismere/runtime.h"
#include "engine/random_generator.h"
#include "engine/standard_emitter.h"
#include "runtime/emitter_reader.h"
#include "tests/runtime/emitter_texts.h"

using namespace brismere;

namespace {

std::size_t heap_in_use() { return mallinfo2().uordblks; }

constexpr int lifespan = 120;
constexpr int live_particles = 100000;

// The default effect emitting enough to keep 100k particles alive.
std::string effect_text() {
  return block("emit_rate: " + std::to_string(live_particles / lifespan) +
               "\nlifespan: " + std::to_string(lifespan));
}

benchmark::Counter per_particle(std::size_t particles) {
  return benchmark::Counter(static_cast<double>(particles),
                            benchmark::Counter::kIsIterationInvariantRate |
                                benchmark::Counter::kInvert);
}

// Steps until the first particles die: from then on every step emits as many
// as it drops.
template <typename Emitter>
void time_steps(benchmark::State& state, Emitter& emitter, std::size_t (*live)(const Emitter&)) {
  for (int i = 0; i <= lifespan; ++i) emitter.step();
  for (auto _ : state) {
    emitter.step();
    benchmark::ClobberMemory();
  }
  state.counters["live"] = static_cast<double>(live(emitter));
  state.counters["per_particle"] = per_particle(live(emitter));
}

// The engine's emitter as the editor runs it, with its own random sequence.
struct engine_run {
  standard_emitter emitter;
  random_generator random;
  void step() { emitter.step(random); }
};

void BM_engine_step(benchmark::State& state) {
  const std::string text = effect_text();
  text_cursor cursor = text.cbegin();
  engine_run run{parse_standard_emitter(cursor, text.cend()), random_generator()};
  time_steps<engine_run>(state, run,
                         [](const engine_run& r) { return r.emitter.particles.size(); });
}

void BM_api_step(benchmark::State& state) {
  brismere::instance running(brismere::effect::from_text(effect_text()));
  time_steps<brismere::instance>(state, running,
                                 [](const brismere::instance& i) { return i.particle_count(); });
}

// Timed: making an instance. Counted: the heap a thousand live instances
// take, a share each; so many that the allocator's caches of freed blocks
// cannot hide them.
void BM_instance_without_particles(benchmark::State& state) {
  const brismere::effect effect = brismere::effect::from_text(default_emitter_file);
  for (auto _ : state) {
    brismere::instance running(effect);
    benchmark::DoNotOptimize(running.particle_count());
  }
  constexpr std::size_t count = 1000;
  std::vector<brismere::instance> instances;
  instances.reserve(count);
  const std::size_t before = heap_in_use();
  for (std::size_t i = 0; i < count; ++i) instances.emplace_back(effect);
  state.counters["heap_bytes"] = static_cast<double>(heap_in_use() - before) / count;
  state.counters["object_bytes"] = sizeof(brismere::instance);
}

}  // namespace

BENCHMARK(BM_engine_step)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_api_step)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_engine_step)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_api_step)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_instance_without_particles);

BENCHMARK_MAIN();
