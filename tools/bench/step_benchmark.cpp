// The simulation step at steady state, timed per live particle, beside a
// plain copy of an array of as many particles: the copy is the bandwidth
// floor the step is measured against.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/default_emitter.h"
#include "engine/particle.h"
#include "engine/random_generator.h"
#include "engine/standard_emitter.h"

using namespace brismere;

namespace {

constexpr std::int32_t lifespan = 120;

// Seconds per live particle, shown with an SI prefix (n = nanoseconds).
benchmark::Counter per_particle(std::size_t particles) {
  return benchmark::Counter(static_cast<double>(particles),
                            benchmark::Counter::kIsIterationInvariantRate |
                                benchmark::Counter::kInvert);
}

void BM_step(benchmark::State& state) {
  standard_emitter emitter = make_default_emitter();
  random_generator random;
  emitter.lifespan = lifespan;
  emitter.emit_rate = static_cast<std::int32_t>(state.range(0) / lifespan);
  // Once the first particles die, every step emits as many as it drops.
  for (std::int32_t i = 0; i <= lifespan; ++i) emitter.step(random);
  const std::size_t live = emitter.particles.size();
  for (auto _ : state) {
    emitter.step(random);
    benchmark::DoNotOptimize(emitter.particles.data());
    benchmark::ClobberMemory();
  }
  state.counters["live"] = static_cast<double>(live);
  state.counters["per_particle"] = per_particle(live);
}

void BM_copy_particles(benchmark::State& state) {
  const std::size_t count = static_cast<std::size_t>(state.range(0));
  std::vector<particle> from(count), to(count);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), count * sizeof(particle));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.counters["per_particle"] = per_particle(count);
}

}  // namespace

BENCHMARK(BM_step)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_copy_particles)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
