#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brismere {

// Undo and redo over whole states: each edit keeps, under its name ("Change
// Lifespan"), the state it replaced. Taking an edit back swaps that state for
// the current one, so a history costs one state per edit and nothing else.
// A new edit after an undo drops the redo side; beyond `limit` edits the
// oldest is forgotten.
template <class State>
class edit_history {
 public:
  explicit edit_history(std::size_t limit) : limit_(limit) {}

  // Keeps `before`, the state the edit named `name` has just replaced.
  void record(std::string name, State before) {
    redo_.clear();
    if (limit_ == 0) return;
    if (undo_.size() == limit_) undo_.pop_front();
    undo_.push_back({std::move(name), std::move(before)});
  }

  // The state before the last edit, or nothing when there is none; `current`
  // is kept for redoing that edit.
  std::optional<State> undo(State current) { return swap_last(undo_, redo_, std::move(current)); }

  // The state the last undone edit made, or nothing; `current` is kept for
  // undoing it again.
  std::optional<State> redo(State current) { return swap_last(redo_, undo_, std::move(current)); }

  // Forgets every edit: a new effect starts a history of its own.
  void clear() {
    undo_.clear();
    redo_.clear();
  }

  // The names of the edits undo and redo would act on; empty when none.
  const std::string& undo_name() const { return name_of_last(undo_); }
  const std::string& redo_name() const { return name_of_last(redo_); }

  std::size_t undo_count() const { return undo_.size(); }
  std::size_t redo_count() const { return redo_.size(); }

 private:
  struct step {
    std::string name;
    State state;
  };

  template <class From, class To>
  static std::optional<State> swap_last(From& from, To& to, State current) {
    if (from.empty()) return std::nullopt;
    step last = std::move(from.back());
    from.pop_back();
    std::optional<State> restored(std::move(last.state));
    to.push_back({std::move(last.name), std::move(current)});
    return restored;
  }

  template <class Steps>
  static const std::string& name_of_last(const Steps& steps) {
    static const std::string none;
    return steps.empty() ? none : steps.back().name;
  }

  std::size_t limit_;
  std::deque<step> undo_;
  // Never longer than the undo side was, so never beyond the limit either.
  std::vector<step> redo_;
};

}  // namespace brismere
