#pragma once

#include <functional>
#include <map>
#include <memory>

namespace brismere {

// Tells everyone who listens that something changed, so that each can show
// the new state. A listener stays subscribed while its subscription lives;
// a subscription may outlive the signal, and a listener may subscribe or
// unsubscribe others (or itself) while being told.
class change_signal {
 public:
  class subscription {
   public:
    subscription() = default;
    subscription(subscription&& other) noexcept;
    subscription& operator=(subscription&& other) noexcept;
    subscription(const subscription&) = delete;
    subscription& operator=(const subscription&) = delete;
    ~subscription();

    void cancel();

   private:
    friend class change_signal;
    struct listeners;
    subscription(std::weak_ptr<listeners> to, int id) : to_(std::move(to)), id_(id) {}

    std::weak_ptr<listeners> to_;
    int id_ = 0;
  };

  change_signal();

  [[nodiscard]] subscription subscribe(std::function<void()> listener);

  // Calls every listener subscribed when the call begins and still
  // subscribed when its turn comes, in the order they subscribed.
  void notify() const;

 private:
  std::shared_ptr<subscription::listeners> listeners_;
};

}  // namespace brismere
