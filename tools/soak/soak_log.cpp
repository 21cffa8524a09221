/*
 * Keeps the seed, a running count and the latest actions of a run in one process-wide log and
 * prints them when the run fails. An action is recorded by name first, and its entry is rewritten
 * once it has run. Sanitizer deaths, escaped exceptions and fatal signals are hooked to print the
 * same report before the process ends.
 */
#include "tools/soak/soak_log.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace brismere {

soak_log& soak_log::instance() {
  static soak_log log;
  return log;
}

void soak_log::start(std::uint64_t seed) {
  seed_ = seed;
  count_ = 0;
  recent_.clear();
}

// The count goes on when old entries drop out: after 25 actions the log holds #6 to #25.
void soak_log::record(const std::string& action) {
  ++count_;
  recent_.push_back("#" + std::to_string(count_) + " " + action);
  if (recent_.size() > kept_actions) recent_.pop_front();
}

void soak_log::describe_last(const std::string& action) {
  if (!recent_.empty()) recent_.back() = "#" + std::to_string(count_) + " " + action;
}

void soak_log::report_failure(const std::string& why) const {
  std::fprintf(stderr, "\nsoak: FAILED after %llu actions: %s\n", (unsigned long long)count_,
               why.c_str());
  std::fprintf(stderr, "soak: seed %llu; replay with: make soak SEED=%llu\n",
               (unsigned long long)seed_, (unsigned long long)seed_);
  std::fprintf(stderr, "soak: the last %zu actions:\n", recent_.size());
  for (const std::string& action : recent_) std::fprintf(stderr, "  %s\n", action.c_str());
  std::fflush(stderr);
}

namespace {

void report_signal(int signal_number) {
  // Not async-signal-safe, but the process is lost anyway and the report is
  // what makes the failure replayable.
  soak_log::instance().report_failure("signal " + std::to_string(signal_number));
  // With the default action back in place, the raise ends the process with the signal's own status
  // instead of calling this handler again.
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

}  // namespace

void report_crashes_through_log() {
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback([] { soak_log::instance().report_failure("sanitizer report"); });
#endif
  std::set_terminate([] {
    std::string what = "terminate";
    // Null when terminate was called with no exception in flight, as for a joinable thread being
    // destroyed; the plain word then stands.
    if (auto current = std::current_exception()) {
      try {
        std::rethrow_exception(current);
      } catch (const std::exception& error) {
        what = std::string("escaped exception: ") + error.what();
      } catch (...) {
        what = "escaped exception of unknown type";
      }
    }
    soak_log::instance().report_failure(what);
    std::abort();
  });
  for (int signal_number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    std::signal(signal_number, report_signal);
  }
}

}  // namespace brismere
