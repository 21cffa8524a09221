// Giving idle memory back after a burst: the emitter grows to the particle
// limit at 100,000 a step and dies away at 2 a step, its storage shrinking
// as it goes (engine/spare_room.h); then one return of what the allocator
// holds idle is timed, the pause the editor's event loop takes for it: in
// wall time, and in the thread's processor time, which a machine busy with
// other work does not stretch. The counters also give the idle memory
// returned and the process's resident memory before and after. Reading the idle figure, which the editor does a few
// times a second, is timed on its own.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cstddef>
#include <fstream>
#include <string>

#include "engine/default_emitter.h"
#include "engine/random_generator.h"
#include "engine/standard_emitter.h"
#include "heap/idle_heap.h"

using namespace brismere;

namespace {

constexpr double mb = 1 << 20;

double resident_mb() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == "VmRSS:") {
      double kb = 0;
      status >> kb;
      return kb / 1024;
    }
  }
  return 0;
}

double thread_cpu_ms() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void burst_dies_away() {
  standard_emitter emitter = make_default_emitter();
  random_generator random;
  emitter.emit_rate = 100000;
  while (!emitter.emission_held_back()) emitter.step(random);
  emitter.emit_rate = 2;
  for (std::int32_t n = 0; n <= emitter.lifespan; ++n) emitter.step(random);
}

void BM_return_after_burst(benchmark::State& state) {
  double idle = 0, before = 0, after = 0, cpu_ms = 0;
  for (auto _ : state) {
    burst_dies_away();
    idle = double(idle_heap_bytes()) / mb;
    before = resident_mb();
    const auto start = std::chrono::steady_clock::now();
    const double cpu_start = thread_cpu_ms();
    give_idle_heap_back();
    cpu_ms += thread_cpu_ms() - cpu_start;
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    after = resident_mb();
  }
  state.counters["return_cpu_ms"] = cpu_ms / double(state.iterations());
  state.counters["idle_mb"] = idle;
  state.counters["resident_before_mb"] = before;
  state.counters["resident_after_mb"] = after;
}
BENCHMARK(BM_return_after_burst)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_idle_reading(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(idle_heap_bytes());
}
BENCHMARK(BM_idle_reading)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
