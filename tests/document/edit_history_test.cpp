/*
 * Checks edit_history by driving it through a small editor whose whole state is one number. The
 * history holds the states an edit, undo or redo replaces, while the editor holds the current one
 * and passes it in at each call. A table of short sequences covers names, counts and limits, and a
 * long run then checks a limit of 1000.
 */
#include "document/edit_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brismere {

namespace {

// The history over a plain number: a test drives it as an editor does,
// keeping the state it replaced on every edit.
struct number_editor {
  explicit number_editor(std::size_t limit) : history(limit) {}

  void edit(int value) {
    // Recorded before the assignment, because the history must keep the state this edit replaces;
    // undo would otherwise restore the new value.
    history.record("Set " + std::to_string(value), state);
    state = value;
  }
  // The current state goes in so that a later redo can bring it back; redo does the same for undo.
  bool undo() { return take(history.undo(state)); }
  bool redo() { return take(history.redo(state)); }

  // An empty result means there was no step to take: the state stays as it is, and the false
  // returned ends the loops that undo or redo everything.
  bool take(std::optional<int> restored) {
    if (restored) state = *restored;
    return restored.has_value();
  }

  int state = 0;
  edit_history<int> history;
};

// One operation: an edit to a value, an undo ('u') or a redo ('r').
struct op {
  char kind;
  int value = 0;
};
op set(int value) { return {'e', value}; }
const op undo{'u'};
const op redo{'r'};

struct history_case {
  const char* name;
  // The most edits the history keeps; 0 keeps none, so an undo then changes nothing.
  std::size_t limit;
  std::vector<op> ops;
  int state;
  std::string undo_name;
  std::string redo_name;
  std::size_t undo_count;
  std::size_t redo_count;
};

class EditHistoryTest : public testing::TestWithParam<history_case> {};

}  // namespace

TEST_P(EditHistoryTest, EndsInTheExpectedStateWithTheExpectedNames) {
  const history_case& c = GetParam();
  number_editor editor(c.limit);
  // The results of undo and redo are ignored here, so a sequence may run past either end and the
  // final state shows that the extra steps did nothing.
  for (const op& o : c.ops) {
    if (o.kind == 'e') editor.edit(o.value);
    if (o.kind == 'u') editor.undo();
    if (o.kind == 'r') editor.redo();
  }
  EXPECT_EQ(editor.state, c.state);
  EXPECT_EQ(editor.history.undo_name(), c.undo_name);
  EXPECT_EQ(editor.history.redo_name(), c.redo_name);
  EXPECT_EQ(editor.history.undo_count(), c.undo_count);
  EXPECT_EQ(editor.history.redo_count(), c.redo_count);
}

// With a limit of 2, the edits 1, 2, 3 keep only the steps back to 2 and to 1. Two undos reach 1,
// the third finds nothing, and Set 2 is the next redo. Each case name becomes part of a test name,
// so it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Sequences, EditHistoryTest,
    testing::Values(
        history_case{"Empty", 10, {}, 0, "", "", 0, 0},
        history_case{"NothingToUndoOrRedo", 10, {undo, redo}, 0, "", "", 0, 0},
        history_case{"OneEdit", 10, {set(5)}, 5, "Set 5", "", 1, 0},
        history_case{"UndoRestoresTheStateBefore", 10, {set(5), set(7), undo}, 5, "Set 5", "Set 7",
                     1, 1},
        history_case{"UndoAllTheWayBack", 10, {set(5), set(7), undo, undo, undo}, 0, "", "Set 5",
                     0, 2},
        history_case{"RedoMakesTheEditAgain", 10, {set(5), set(7), undo, undo, redo}, 5, "Set 5",
                     "Set 7", 1, 1},
        history_case{"RedoAllTheWay", 10, {set(5), set(7), undo, undo, redo, redo, redo}, 7,
                     "Set 7", "", 2, 0},
        history_case{"NewEditDropsTheRedoSide", 10, {set(5), set(7), undo, set(9)}, 9, "Set 9",
                     "", 2, 0},
        history_case{"NewEditDropsRedoAfterUndoingEverything", 10,
                     {set(5), set(7), undo, undo, set(3), redo}, 3, "Set 3", "", 1, 0},
        history_case{"TheOldestEditGoesBeyondTheLimit", 2, {set(1), set(2), set(3), undo, undo,
                     undo}, 1, "", "Set 2", 0, 2},
        history_case{"RedoIsBoundedByTheLimitToo", 2, {set(1), set(2), set(3), undo, undo, redo,
                     redo, redo}, 3, "Set 3", "", 2, 0},
        history_case{"ALimitOfNothingKeepsNothing", 0, {set(1), undo}, 1, "", "", 0, 0}),
    [](const testing::TestParamInfo<history_case>& info) { return info.param.name; });

TEST(EditHistory, KeepsAThousandEditsAndForgetsOnlyOlderOnes) {
  number_editor editor(1000);
  for (int value = 1; value <= 1005; ++value) editor.edit(value);
  int undone = 0;
  while (editor.undo()) ++undone;
  EXPECT_EQ(undone, 1000);
  // The first five edits are forgotten: the oldest state left is after them.
  EXPECT_EQ(editor.state, 5);
  // Redoing all 1000 steps from 5 must end at 1005, which shows that undoing lost none of them.
  int redone = 0;
  while (editor.redo()) ++redone;
  EXPECT_EQ(redone, 1000);
  EXPECT_EQ(editor.state, 1005);
}

}  // namespace brismere
