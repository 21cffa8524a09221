#pragma once

#include <gtest/gtest.h>

#include "tests/gui/file_dialog_answer.h"
#include "tests/gui/gui_harness.h"

namespace brismere {

// Both emitter file dialogs: the main window's, no default folder, the one
// .spe filter.
inline void expect_emitter_file_dialog(const file_dialog_seen& seen, const wxString& title,
                                       const wxString& default_file, long style) {
  EXPECT_TRUE(seen.shown);
  EXPECT_EQ(seen.parent, gui::main_frame());
  EXPECT_EQ(seen.title, title);
  EXPECT_EQ(seen.file, default_file);
  EXPECT_EQ(seen.directory, "");
  EXPECT_EQ(seen.wildcard, "Standard Particle Emitter (*.spe)|*.spe");
  EXPECT_EQ(seen.style & (wxFD_OPEN | wxFD_SAVE | wxFD_OVERWRITE_PROMPT), style);
}

}  // namespace brismere
