#pragma once

namespace brismere {

// While one lives, SIGINT and SIGTERM no longer end the process at once:
// they are only noted, so that the work in hand can stop at its next check
// and clean up in the normal way (the handler does nothing else, which is
// all a signal handler may safely do). A signal that is ignored stays
// ignored. The handlers in place before come back when it goes. One at a
// time.
class stop_signals {
 public:
  stop_signals();
  ~stop_signals();
  stop_signals(const stop_signals&) = delete;
  stop_signals& operator=(const stop_signals&) = delete;

  // The first signal received, or 0.
  int received() const;

  // The exit status that reports the signal: 128 plus its number, as a
  // shell reports a program the signal ended (130 for SIGINT, 143 for
  // SIGTERM).
  int exit_status() const;
};

}  // namespace brismere
