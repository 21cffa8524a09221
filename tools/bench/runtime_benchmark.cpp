// Goals: a step through the public runtime API costs what the engine's own
// step costs; reading the live particles back in bulk costs well under a
// nanosecond a particle: the view of them where the instance keeps them
// (live_particles) costs nothing a particle, on its own or after a step, and
// a game's loop through it into its own instances (every field a game draws
// with) costs far less than a step; reading their records (read_particles, drawn_particles, whose
// records a step followed by a read makes) costs far less than a step, near
// what copying the records costs (timed beside it), where reading the
// particles one at a time (particle(i)) costs more than the step; a step
// nobody reads after costs what it did without reads; and an instance
// without particles is small. Steps and reads are timed per live
// particle at 10k, 100k and 1M particles, for the default effect and for one
// whose particles turn and show flipbook pictures. The memory figures are the
// heap bytes an instance takes, allocator overhead included, and its own
// size.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <cstring>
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

enum effect_kind : std::int64_t { default_look, turning_flipbook };

// The effect of the benchmark's second argument (an effect_kind) emitting
// enough to keep its first argument's particles alive: the default effect,
// or one whose particles turn, each at its own speed, through the pictures
// of a 4 by 4 flipbook over their life.
std::string effect_text(const benchmark::State& state) {
  const std::string rate = "emit_rate: " + std::to_string(state.range(0) / lifespan) +
                           "\nlifespan: " + std::to_string(lifespan);
  if (state.range(1) == default_look) return block(rate);
  return block(rate +
               "\nrotation: 0.2\nrotation_max: 1\nspin: -0.05\nspin_max: 0.1"
               "\nframes_x: 4\nframes_y: 4\nframe_mode: \"life\"");
}

benchmark::Counter per_particle(std::size_t particles) {
  return benchmark::Counter(static_cast<double>(particles),
                            benchmark::Counter::kIsIterationInvariantRate |
                                benchmark::Counter::kInvert);
}

// Steps until the first particles die: from then on every step emits as many
// as it drops.
template <typename Emitter>
void run_to_steady_state(Emitter& emitter) {
  for (int i = 0; i <= lifespan; ++i) emitter.step();
}

template <typename Emitter>
void time_steps(benchmark::State& state, Emitter& emitter, std::size_t (*live)(const Emitter&)) {
  run_to_steady_state(emitter);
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
  const std::string text = effect_text(state);
  text_cursor cursor = text.cbegin();
  engine_run run{parse_standard_emitter(cursor, text.cend()), random_generator()};
  time_steps<engine_run>(state, run,
                         [](const engine_run& r) { return r.emitter.particles.size(); });
}

void BM_api_step(benchmark::State& state) {
  brismere::instance running(brismere::effect::from_text(effect_text(state)));
  time_steps<brismere::instance>(state, running,
                                 [](const brismere::instance& i) { return i.particle_count(); });
}

// Times one read of every live particle of an instance at its steady state:
// `make_read(running)` gives the read, with the buffers it keeps between
// frames as a game keeps them.
template <typename MakeRead>
void time_reads(benchmark::State& state, MakeRead make_read) {
  brismere::instance running(brismere::effect::from_text(effect_text(state)));
  run_to_steady_state(running);
  auto read = make_read(running);
  for (auto _ : state) {
    read();
    benchmark::ClobberMemory();
  }
  state.counters["live"] = static_cast<double>(running.particle_count());
  state.counters["per_particle"] = per_particle(running.particle_count());
}

// Every live particle into the game's buffer in one call, as a game reads
// them each frame to fill its vertex buffer.
void BM_api_read_particles(benchmark::State& state) {
  time_reads(state, [](const brismere::instance& running) {
    std::vector<brismere::drawn_particle> drawn(running.particle_count());
    return [&running, drawn]() mutable {
      benchmark::DoNotOptimize(running.read_particles(drawn.data(), drawn.size()));
    };
  });
}

// The floor for any read of these records: the same bytes copied from one
// buffer of records into another.
void BM_copy_of_the_records(benchmark::State& state) {
  time_reads(state, [](const brismere::instance& running) {
    std::vector<brismere::drawn_particle> drawn(running.particle_count());
    running.read_particles(drawn.data(), drawn.size());
    return [drawn, copy = drawn]() mutable {
      std::memcpy(copy.data(), drawn.data(), drawn.size() * sizeof(brismere::drawn_particle));
    };
  });
}

// A frame of a game that reads after every step: the step, then the read.
// Minus BM_api_step, what reading costs such a game.
template <typename Read>
void time_steps_and_reads(benchmark::State& state, Read read) {
  brismere::instance running(brismere::effect::from_text(effect_text(state)));
  run_to_steady_state(running);
  std::vector<brismere::drawn_particle> drawn;
  for (auto _ : state) {
    running.step();
    read(running, drawn);
    benchmark::ClobberMemory();
  }
  state.counters["live"] = static_cast<double>(running.particle_count());
  state.counters["per_particle"] = per_particle(running.particle_count());
}

// The view, whose records the step makes for a game that reads after it.
void BM_api_step_then_drawn_particles(benchmark::State& state) {
  time_steps_and_reads(state, [](brismere::instance& running, std::vector<drawn_particle>&) {
    benchmark::DoNotOptimize(running.drawn_particles().data());
  });
}

// The view of the particles where the instance keeps them: nothing is made.
void BM_api_step_then_live_particles(benchmark::State& state) {
  time_steps_and_reads(state, [](brismere::instance& running, std::vector<drawn_particle>&) {
    benchmark::DoNotOptimize(running.live_particles().data());
  });
}

// The view and a game's loop through it: every particle's rectangle,
// rotation, colour and texture into the game's own buffer of instances, which
// it keeps from frame to frame, as a game fills it for an instanced draw.
void BM_api_live_particles_into_instances(benchmark::State& state) {
  struct game_instance {
    float left, top, right, bottom, angle;
    brismere::rgba8 color;
    std::uint32_t texture;
  };
  time_reads(state, [](const brismere::instance& running) {
    std::vector<game_instance> instances(running.particle_count());
    return [&running, instances]() mutable {
      const brismere::live_particles_view live = running.live_particles();
      for (std::size_t i = 0; i < live.size(); ++i) {
        const brismere::particle_quad quad = live.rectangle(i);
        instances[i] = {quad.left,   quad.top,   quad.right,     quad.bottom,
                        static_cast<float>(live.angle(i)), quad.color, live.texture(i)};
      }
      benchmark::DoNotOptimize(instances.data());
    };
  });
}

// A copy into the game's buffer, which it keeps from frame to frame.
void BM_api_step_then_read_particles(benchmark::State& state) {
  time_steps_and_reads(state, [](brismere::instance& running, std::vector<drawn_particle>& drawn) {
    drawn.resize(running.particle_count());
    benchmark::DoNotOptimize(running.read_particles(drawn.data(), drawn.size()));
  });
}

// Timed: the view read after a step that did not make its records, as for a
// game that reads every other step; the steps not timed.
void BM_api_drawn_particles_made_by_the_read(benchmark::State& state) {
  brismere::instance running(brismere::effect::from_text(effect_text(state)));
  run_to_steady_state(running);
  for (auto _ : state) {
    state.PauseTiming();
    running.step();
    running.step();
    state.ResumeTiming();
    benchmark::DoNotOptimize(running.drawn_particles().data());
  }
  state.counters["live"] = static_cast<double>(running.particle_count());
  state.counters["per_particle"] = per_particle(running.particle_count());
}

// The same particles one call each, into the same kind of buffer.
void BM_api_particle_by_index(benchmark::State& state) {
  time_reads(state, [](const brismere::instance& running) {
    std::vector<brismere::particle_quad> quads(running.particle_count());
    return [&running, quads]() mutable {
      for (std::size_t i = 0; i < quads.size(); ++i) quads[i] = running.particle(i);
    };
  });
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

void live_particle_counts(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgsProduct({{10000, 100000, 1000000}, {default_look, turning_flipbook}})
      ->ArgNames({"live", "turning"})
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_engine_step)->Apply(live_particle_counts);
BENCHMARK(BM_api_step)->Apply(live_particle_counts);
BENCHMARK(BM_api_step_then_drawn_particles)->Apply(live_particle_counts);
BENCHMARK(BM_api_step_then_live_particles)->Apply(live_particle_counts);
BENCHMARK(BM_api_step_then_read_particles)->Apply(live_particle_counts);
BENCHMARK(BM_api_drawn_particles_made_by_the_read)->Apply(live_particle_counts);
BENCHMARK(BM_api_live_particles_into_instances)->Apply(live_particle_counts);
BENCHMARK(BM_api_read_particles)->Apply(live_particle_counts);
BENCHMARK(BM_copy_of_the_records)->Apply(live_particle_counts);
BENCHMARK(BM_api_particle_by_index)->Apply(live_particle_counts);
BENCHMARK(BM_instance_without_particles);

BENCHMARK_MAIN();
