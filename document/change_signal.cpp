/*
 * Keeps callbacks in a map under rising ids, and calls them by id. The signal owns the map; a
 * subscription has only a weak pointer and its id, so cancelling after the signal has gone does
 * nothing.
 */
#include "document/change_signal.h"

#include <vector>

namespace brismere {

// Ids are not reused, so the map's order is the order of subscribing.
struct change_signal::subscription::listeners {
  int next_id = 1;
  std::map<int, std::function<void()>> by_id;
};

change_signal::subscription::subscription(subscription&& other) noexcept
    : to_(std::move(other.to_)), id_(other.id_) {
  other.to_.reset();
}

change_signal::subscription& change_signal::subscription::operator=(subscription&& other) noexcept {
  if (this != &other) {
    // Without this the old listener would stay in the map with nobody holding its id.
    cancel();
    to_ = std::move(other.to_);
    id_ = other.id_;
    other.to_.reset();
  }
  return *this;
}

change_signal::subscription::~subscription() { cancel(); }

void change_signal::subscription::cancel() {
  if (auto listeners = to_.lock()) listeners->by_id.erase(id_);
  to_.reset();
}

change_signal::change_signal() : listeners_(std::make_shared<subscription::listeners>()) {}

change_signal::subscription change_signal::subscribe(std::function<void()> listener) {
  const int id = listeners_->next_id++;
  listeners_->by_id.emplace(id, std::move(listener));
  return subscription(listeners_, id);
}

void change_signal::notify() const {
  // Ids are gathered first because listeners may change the map. With 1, 2 and 3 listed, if 1
  // cancels 2, the lookup of 2 fails and 3 runs next; a newly added 4 waits for the next call.
  std::vector<int> ids;
  for (const auto& entry : listeners_->by_id) ids.push_back(entry.first);
  // Keeps the listeners alive should one of them destroy the signal's owner.
  const std::shared_ptr<subscription::listeners> keep = listeners_;
  for (int id : ids) {
    const auto found = keep->by_id.find(id);
    if (found == keep->by_id.end()) continue;
    // A copy: the listener may cancel its own subscription while it runs.
    const std::function<void()> listener = found->second;
    listener();
  }
}

}  // namespace brismere
