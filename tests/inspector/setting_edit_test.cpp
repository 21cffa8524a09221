/*
 * Checks edit_setting on a plain emitter and session, with no window: each edit is named after its
 * row and undone in one step, and linked settings change together. The session works on the
 * emitter it was given, so results are read from the emitter directly.
 */
#include "inspector/setting_edit.h"

#include <gtest/gtest.h>

#include "document/edit_session.h"
#include "engine/default_emitter.h"

namespace brismere {

namespace {

class SettingEditTest : public testing::Test {
 protected:
  standard_emitter emitter = make_default_emitter();
  // Declared after the emitter because members are built in this order and the session needs a
  // finished one.
  edit_session session{emitter};
};

TEST_F(SettingEditTest, AnEditIsNamedAfterItsRowsLabelAndUndoesAsOne) {
  edit_setting(session, *find_setting("speed"), 1.25);
  EXPECT_EQ(emitter.speed, 1.25f);
  EXPECT_EQ(session.history().undo_name(), "Change Speed");
  EXPECT_TRUE(session.has_unsaved_changes());
  session.undo();
  EXPECT_EQ(emitter.speed, 0.5f);
}

TEST_F(SettingEditTest, ARangesSecondEndIsSetAndClearedAlone) {
  edit_setting(session, *find_setting("speed_max"), 2.0);
  EXPECT_EQ(emitter.speed_max, 2.0f);
  edit_setting(session, *find_setting("speed_max"), std::nullopt);
  EXPECT_FALSE(emitter.speed_max);
  EXPECT_EQ(emitter.speed, 0.5f);
}

TEST_F(SettingEditTest, TheTwoRatesStayOneRate) {
  // Per second: the per-step rate older readers play follows, in the same
  // edit.
  edit_setting(session, *find_setting("rate"), 150.0);
  // At 60 steps a second, 150 is 2.5 per step and rounds to 3, while 0.5 rounds to 0.
  EXPECT_EQ(emitter.rate, 150.0f);
  EXPECT_EQ(emitter.emit_rate, 3);
  EXPECT_EQ(session.history().undo_count(), 1u);
  edit_setting(session, *find_setting("rate"), 0.5);
  EXPECT_EQ(emitter.emit_rate, 0);
  // Per step: the per-second rate, which would win, goes.
  edit_setting(session, *find_setting("emit_rate"), 7.0);
  EXPECT_EQ(emitter.emit_rate, 7);
  EXPECT_FALSE(emitter.rate);
  session.undo();
  EXPECT_EQ(emitter.rate, 0.5f);
  EXPECT_EQ(emitter.emit_rate, 0);
}

}  // namespace

}  // namespace brismere
