#pragma once

#include <functional>

#include "tools/gui_driver/file_chooser_user.h"

namespace brismere {

namespace gui {

// Runs `command`, which shows a wxFileDialog modally, with a chooser_user
// answering it, and fails the test if the chooser timed out.
chooser_seen answer_real_chooser(const std::function<void()>& command, const chooser_reply& reply);

}  // namespace gui

}  // namespace brismere
