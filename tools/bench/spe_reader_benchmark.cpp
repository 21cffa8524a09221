// Goal: a damaged or hostile emitter file of 5 MB parses in well under a
// second. The texts are the shapes that make a backtracking search quadratic
// or make it give up, plus random bytes.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/emitter_reader.h"
#include "tests/runtime/emitter_texts.h"

using namespace brismere;

namespace {

struct input {
  const char* name;
  std::function<std::string()> make;
};

// No texture loader is installed: every texture fails, as for a reader with
// a texture seam that loads nothing.
void parse_text(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    text_cursor cursor = text.cbegin();
    benchmark::DoNotOptimize(parse_standard_emitter(cursor, text.cend()));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<input> inputs = {
      {"long_word_then_spaced_colon", [] { return block(std::string(five_mb, 'a') + " :"); }},
      {"a_colon_repeated", [] { return block(repeated("a:", five_mb)); }},
      {"a_space_repeated", [] { return block(repeated("a ", five_mb)); }},
      {"random_bytes_in_block", [] { return block(random_bytes(1, five_mb)); }},
      {"random_bytes_alone", [] { return random_bytes(1, five_mb); }},
      {"float_keys_without_numbers", [] { return block(repeated("dir:", five_mb)); }},
      {"texture_keys_without_quotes", [] { return block(repeated("texture_file:", five_mb)); }},
      {"unclosed_color_maps", [] { return block(repeated("color_fun:<color_map>", five_mb)); }},
      {"one_color_map_of_many_points",
       [] { return block("color_fun: <color_map>" + repeated("0.5 1 2 3 4 ", five_mb) + "<\\color_map>"); }},
      {"unclosed_quote", [] { return block("texture_file: \"" + std::string(five_mb, 'x')); }},
      {"one_long_number", [] { return block("g: " + std::string(five_mb, '7')); }},
  };
  for (const auto& in : inputs) {
    // The text is built outside the timed loop, and only for benchmarks that run.
    benchmark::RegisterBenchmark(in.name, [make = in.make](benchmark::State& state) {
      parse_text(state, make());
    })->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
