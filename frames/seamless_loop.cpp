#include "frames/seamless_loop.h"

#include <stdexcept>
#include <string>

#include "engine/particle_life.h"

namespace brismere {

namespace {

// The lowest whole number at least `a / b`, for b > 0.
std::int64_t at_least_quotient(std::int64_t a, std::int64_t b) {
  return a >= 0 ? (a + b - 1) / b : -(-a / b);
}

// The highest whole number at most `a / b`, for b > 0.
std::int64_t at_most_quotient(std::int64_t a, std::int64_t b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

std::string seamless_loop::fault(int period, int every, std::int32_t longest_life) {
  if (period < 1 || every < 1) return "a loop needs a span of at least one step";
  // Copies from 0 (the first period) up to the last that can still hold a
  // particle of the period alive, and one more while a frame goes past the
  // end.
  const std::int64_t runs = at_most_quotient(std::int64_t(longest_life) + period - every, period) + 2;
  if (runs <= most_runs) return {};
  return "a loop of " + std::to_string(period) + " steps is too short for particles that live " +
         std::to_string(longest_life) + " steps: make it at least " +
         std::to_string(at_least_quotient(longest_life, most_runs - 2)) + " steps";
}

seamless_loop::seamless_loop(const standard_emitter& start, const random_generator& random,
                             int period, int every)
    : start_(start),
      start_random_(random),
      period_(period),
      every_(every),
      longest_life_(lifespan_range_of(start).last) {
  const std::string why = fault(period, every, longest_life_);
  if (!why.empty()) throw std::runtime_error(why);
}

const std::vector<particle>& seamless_loop::next_frame() {
  time_ += every_;
  // A particle born in the period's step b (1 to period) is `age` at step r
  // when b = r - age + 1: copies at steps r <= 0 hold none of them, nor do
  // copies at steps r - period >= the longest life.
  const std::int64_t first = at_most_quotient(-time_, period_) + 1;
  const std::int64_t last = at_most_quotient(longest_life_ + period_ - 1 - time_, period_);
  runs_.erase(runs_.begin(), runs_.lower_bound(first));
  runs_.erase(runs_.upper_bound(last), runs_.end());
  frame_.clear();
  // The copy furthest on holds the oldest particles: drawn first, beneath.
  for (std::int64_t c = last; c >= first; --c) {
    auto found = runs_.find(c);
    if (found == runs_.end()) found = runs_.emplace(c, run{start_, start_random_, 0}).first;
    run& copy = found->second;
    for (const std::int64_t target = time_ + c * period_; copy.step < target; ++copy.step)
      copy.effect.step(copy.random);
    gather(copy);
  }
  return frame_;
}

void seamless_loop::gather(const run& copy) {
  for (const particle& p : copy.effect.particles) {
    const std::int64_t born = copy.step - p.age + 1;
    if (born >= 1 && born <= period_) frame_.push_back(p);
  }
}

}  // namespace brismere
