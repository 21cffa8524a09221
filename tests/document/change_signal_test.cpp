/*
 * Checks how long a listener lives and when change_signal tells it. Each test lets its listeners
 * write to a string or counter, calls notify, then compares the exact result. The later tests
 * unsubscribe, subscribe or destroy the signal from inside a running notify.
 */
#include "document/change_signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace brismere {

TEST(ChangeSignal, TellsEveryListenerInTheOrderTheySubscribed) {
  change_signal signal;
  std::string told;
  auto a = signal.subscribe([&] { told += "a"; });
  auto b = signal.subscribe([&] { told += "b"; });
  signal.notify();
  signal.notify();
  EXPECT_EQ(told, "abab");
}

TEST(ChangeSignal, AListenerGoesWithItsSubscription) {
  change_signal signal;
  int calls = 0;
  {
    auto gone = signal.subscribe([&] { ++calls; });
    signal.notify();
  }
  signal.notify();
  EXPECT_EQ(calls, 1);

  auto cancelled = signal.subscribe([&] { ++calls; });
  cancelled.cancel();
  signal.notify();
  EXPECT_EQ(calls, 1);
}

TEST(ChangeSignal, AMovedSubscriptionKeepsListeningAndAReplacedOneStops) {
  change_signal signal;
  std::string told;
  change_signal::subscription kept;
  {
    auto a = signal.subscribe([&] { told += "a"; });
    // The moved-from a is destroyed at the brace below, which must not unsubscribe the listener
    // kept now holds.
    kept = std::move(a);
  }
  signal.notify();
  kept = signal.subscribe([&] { told += "b"; });
  signal.notify();
  EXPECT_EQ(told, "ab");
}

TEST(ChangeSignal, ASubscriptionMayOutliveItsSignalWhichReleasesTheListener) {
  const auto captured = std::make_shared<int>(0);
  change_signal::subscription left;
  {
    change_signal signal;
    left = signal.subscribe([captured] { ++*captured; });
    // One owner is the test's pointer, the other the copy in the lambda, which must go with the
    // signal even though left remains.
    EXPECT_EQ(captured.use_count(), 2);
  }
  EXPECT_EQ(captured.use_count(), 1);
  left.cancel();
}

TEST(ChangeSignal, AListenerMayDestroyTheSignalWhileBeingTold) {
  auto signal = std::make_unique<change_signal>();
  std::string told;
  auto first = signal->subscribe([&] {
    told += "f";
    // The signal is gone from here on, yet the round under way still reaches the second listener.
    signal.reset();
  });
  auto second = signal->subscribe([&] { told += "s"; });
  signal->notify();
  EXPECT_EQ(told, "fs");
}

TEST(ChangeSignal, ListenersMayUnsubscribeThemselvesAndOthersWhileBeingTold) {
  change_signal signal;
  std::string told;
  // Declared before first because that lambda uses it. Round one tells 1 and 3, as the cancelled 2
  // is skipped at once; round two tells only 3.
  change_signal::subscription second;
  change_signal::subscription first = signal.subscribe([&] {
    told += "1";
    first.cancel();
    second.cancel();
  });
  second = signal.subscribe([&] { told += "2"; });
  auto third = signal.subscribe([&] { told += "3"; });
  signal.notify();
  signal.notify();
  EXPECT_EQ(told, "133");
}

TEST(ChangeSignal, AListenerSubscribedWhileTellingIsToldFromTheNextChangeOn) {
  change_signal signal;
  std::string told;
  bool later_set = false;
  change_signal::subscription later;
  auto first = signal.subscribe([&] {
    told += "f";
    if (!later_set) {
      later_set = true;
      later = signal.subscribe([&] { told += "l"; });
    }
  });
  signal.notify();
  signal.notify();
  EXPECT_EQ(told, "ffl");
}

}  // namespace brismere
