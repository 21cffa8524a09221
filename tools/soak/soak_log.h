#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace brismere {

// What a soak run has done so far, kept so that a failure can say how to
// replay it: the seed and the most recent actions. Crashes inside the
// sanitizers and escaped exceptions report through it too.
class soak_log {
 public:
  static constexpr std::size_t kept_actions = 20;

  static soak_log& instance();

  void start(std::uint64_t seed);
  // An action about to run, named before it runs so that a crash inside it
  // is reported with it; `describe` then says what exactly it did.
  void record(const std::string& action);
  void describe_last(const std::string& action);
  const std::string& last() const { return recent_.back(); }
  std::uint64_t seed() const { return seed_; }
  std::uint64_t actions() const { return count_; }

  // Prints the failure with the seed, the replay command and the last
  // actions to standard error.
  void report_failure(const std::string& why) const;

 private:
  std::uint64_t seed_ = 0;
  std::uint64_t count_ = 0;
  std::deque<std::string> recent_;
};

// Makes crashes, sanitizer reports and escaped exceptions end with the
// failure report of the log.
void report_crashes_through_log();

}  // namespace brismere
