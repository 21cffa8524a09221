#pragma once

#include <chrono>
#include <functional>

namespace brismere {

// Helpers that drive the real application as a user's toolkit events would,
// for the GUI tests and the soak driver alike.
namespace gui {

using std::chrono::milliseconds;

// Runs the event loop (events, paints, idle) for about `duration`.
void pump(milliseconds duration);

// Runs the event loop until `done` holds or `timeout` passes; returns `done()`.
bool pump_until(const std::function<bool()>& done, milliseconds timeout = milliseconds(5000));

}  // namespace gui

}  // namespace brismere
