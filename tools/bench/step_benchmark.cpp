// The simulation step at steady state, timed per live particle, beside a
// plain copy of an array of as many particles: the copy is the bandwidth
// floor the step is measured against. The step runs with every setting at
// its default, with every birth setting on, and with every life setting on;
// a birth is timed alone with each birth setting on.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/particle.h"
#include "engine/random_generator.h"
#include "engine/standard_emitter.h"

using namespace brismere;

namespace {

constexpr std::int32_t lifespan = 120;

// Seconds per live particle (or birth), shown with an SI prefix.
benchmark::Counter per_particle(std::size_t particles) {
  return benchmark::Counter(static_cast<double>(particles),
                            benchmark::Counter::kIsIterationInvariantRate |
                                benchmark::Counter::kInvert);
}

using settings_change = std::function<void(standard_emitter&)>;

void birth_settings_on(standard_emitter& e) {
  e.shape = emission_shape::ellipse;
  e.shape_width = 2;
  e.shape_height = 1;
  e.shape_angle = 0.3f;
  e.shape_fill = 0.5f;
  e.launch_dir = 1.5f;
  e.spread = 0.8f;
  e.speed_max = 2;
  e.lifespan_max = lifespan + 20;
}

void life_settings_on(standard_emitter& e) {
  e.size_max = 0.4f;
  e.size_fun = size_curve({{0, 0.5f}, {0.3f, 1.5f}, {1, 0}});
  e.rotation_max = 3;
  e.spin = 0.01f;
  e.spin_max = 0.05f;
  e.align = true;
  e.aspect = 3;
  e.drag = 0.02f;
  e.frames_x = 4;
  e.frames_y = 4;
  e.frame_mode = flipbook_mode::random;
}

void run_step(benchmark::State& state, const settings_change& change) {
  standard_emitter emitter;
  change(emitter);
  emitter.lifespan = lifespan;
  emitter.emit_rate = static_cast<std::int32_t>(state.range(0) / lifespan);
  random_generator random;
  // Once the first particles die, every step emits about as many as it drops.
  for (std::int32_t i = 0; i <= lifespan + 20; ++i) emitter.step(random);
  const std::size_t live = emitter.particles.size();
  for (auto _ : state) {
    emitter.step(random);
    benchmark::DoNotOptimize(emitter.particles.data());
    benchmark::ClobberMemory();
  }
  state.counters["live"] = static_cast<double>(live);
  state.counters["per_particle"] = per_particle(live);
}

void BM_step(benchmark::State& state) {
  run_step(state, [](standard_emitter&) {});
}

void BM_step_birth_settings_on(benchmark::State& state) { run_step(state, birth_settings_on); }

void BM_step_life_settings_on(benchmark::State& state) { run_step(state, life_settings_on); }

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

// Births alone: a step of 10000 births with no live particles to update (a
// lifespan of 0 drops each in the step it is born).
void run_births(benchmark::State& state, const settings_change& change) {
  constexpr std::int32_t births = 10000;
  standard_emitter emitter;
  change(emitter);
  emitter.emit_rate = births;
  emitter.lifespan = 0;
  emitter.lifespan_max.reset();
  random_generator random;
  for (auto _ : state) {
    emitter.step(random);
    benchmark::DoNotOptimize(emitter.particles.data());
  }
  state.counters["per_birth"] = per_particle(births);
}

const std::vector<std::pair<const char*, settings_change>>& birth_cases() {
  static const std::vector<std::pair<const char*, settings_change>> cases = {
      {"defaults", [](standard_emitter&) {}},
      {"line",
       [](standard_emitter& e) {
         e.shape = emission_shape::line;
         e.shape_width = 2;
       }},
      {"rectangle band",
       [](standard_emitter& e) {
         e.shape = emission_shape::rectangle;
         e.shape_width = 2;
         e.shape_height = 1;
         e.shape_fill = 0.3f;
       }},
      {"ellipse",
       [](standard_emitter& e) {
         e.shape = emission_shape::ellipse;
         e.shape_width = 2;
       }},
      {"turned shape",
       [](standard_emitter& e) {
         e.shape = emission_shape::line;
         e.shape_angle = 0.5f;
       }},
      {"cone", [](standard_emitter& e) { e.spread = 0.5f; }},
      {"speed range", [](standard_emitter& e) { e.speed_max = 2; }},
      {"size range", [](standard_emitter& e) { e.size_max = 1; }},
      {"rotation range", [](standard_emitter& e) { e.rotation_max = 1; }},
      {"spin range", [](standard_emitter& e) { e.spin_max = 1; }},
      {"random pictures",
       [](standard_emitter& e) {
         e.frames_x = 4;
         e.frame_mode = flipbook_mode::random;
       }},
  };
  return cases;
}

void register_birth_benchmarks() {
  for (const auto& [name, change] : birth_cases()) {
    benchmark::RegisterBenchmark((std::string("BM_birth/") + name).c_str(),
                                 [change = change](benchmark::State& state) {
                                   run_births(state, change);
                                 })
        ->Unit(benchmark::kMicrosecond);
  }
}

}  // namespace

BENCHMARK(BM_step)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_step_birth_settings_on)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_step_life_settings_on)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_copy_particles)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  register_birth_benchmarks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
