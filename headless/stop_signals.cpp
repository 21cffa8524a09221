#include "headless/stop_signals.h"

#include <csignal>
#include <iterator>

#include <signal.h>

namespace brismere {

namespace {

volatile std::sig_atomic_t first_signal = 0;

extern "C" void note_signal(int number) {
  if (first_signal == 0) first_signal = number;
}

constexpr int stopping[] = {SIGINT, SIGTERM};
struct sigaction before[std::size(stopping)];

}  // namespace

stop_signals::stop_signals() {
  first_signal = 0;
  struct sigaction noting = {};
  noting.sa_handler = note_signal;
  sigemptyset(&noting.sa_mask);
  // Interrupted system calls carry on: the work checks between its steps.
  noting.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(stopping); ++i) {
    sigaction(stopping[i], nullptr, &before[i]);
    // Ignored when the process started, as a shell's background job ignores
    // SIGINT: the one who started it wants it to carry on.
    if (before[i].sa_handler != SIG_IGN) sigaction(stopping[i], &noting, nullptr);
  }
}

stop_signals::~stop_signals() {
  for (std::size_t i = 0; i < std::size(stopping); ++i) sigaction(stopping[i], &before[i], nullptr);
}

int stop_signals::received() const { return first_signal; }

int stop_signals::exit_status() const { return 128 + first_signal; }

}  // namespace brismere
