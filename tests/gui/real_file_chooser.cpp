/*
 * Lets a test get past a command that blocks on a file chooser.
 */
#include "tests/gui/real_file_chooser.h"

#include <gtest/gtest.h>

namespace brismere {

namespace gui {

chooser_seen answer_real_chooser(const std::function<void()>& command, const chooser_reply& reply) {
  // Made before the command, which cannot return while its modal chooser is open.
  chooser_user user(reply);
  command();
  EXPECT_FALSE(user.timed_out()) << "the file chooser was still open after 20 seconds";
  return user.seen();
}

}  // namespace gui

}  // namespace brismere
