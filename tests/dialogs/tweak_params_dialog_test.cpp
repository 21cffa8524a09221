/*
 * Drives the parameter editor through its text fields and compares three things: the field texts,
 * the values in the running emitter, and the messages shown for refused or fruitless input. A test
 * opens the dialog from the main window's menu, sends text followed by Enter to a field, then
 * reads the emitter through the fixture's const pointer. Where a test needs other values in force,
 * it sets them with gui::set_up_live_emitter, past the dialog. Expected texts such as "120" and
 * "180.00" rest on the emitter's start-up values, so a change of those defaults must be carried
 * over here.
 */
#include <string>
#include <vector>

#include <wx/stattext.h>
#include <wx/statusbr.h>

#include "app/my_frame.h"
#include "dialogs/tweak_params_dialog.h"
#include "tests/dialogs/comma_locale.h"
#include "tests/dialogs/layout_check.h"
#include "tests/dialogs/live_emitter_test.h"

namespace brismere {

namespace {

class TweakParamsDialogTest : public live_emitter_test {
 protected:
  // Sends the menu command again on each call, so two calls give two editors on the same emitter;
  // the two-editor test depends on that.
  static TweakParamsDialog* open_dialog() {
    return open_from_menu<TweakParamsDialog>(id_change_parameters);
  }
};

// Everything a field edits, to see that a rejected commit changes nothing.
struct parameters {
  std::int32_t lifespan;
  float dir;
  std::int32_t emit_rate;
  float speed;
  float g;

  // Copies the values, so the snapshot stays as it was while the live emitter changes.
  explicit parameters(const standard_emitter& e)
      : lifespan(e.lifespan), dir(e.dir), emit_rate(e.emit_rate), speed(e.speed), g(e.g) {}
  // Compares floats exactly on purpose: a refused commit must leave the very same value, not one
  // that went through text and back.
  bool operator==(const parameters& o) const {
    return lifespan == o.lifespan && dir == o.dir && emit_rate == o.emit_rate &&
           speed == o.speed && g == o.g;
  }
};

}  // namespace

TEST_F(TweakParamsDialogTest, OpensModelessOnTheLiveEmitterWithItsValues) {
  TweakParamsDialog* dialog = open_dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetTitle(), "Param Editor");
  EXPECT_EQ(dialog->GetParent(), gui::main_frame());
  EXPECT_GE(dialog->GetSize().x, 150);
  EXPECT_GE(dialog->GetSize().y, 130);
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_FALSE(dialog->IsModal());
  // Compares addresses: the editor must work on the running emitter itself, as a copy with equal
  // values would leave the view unchanged.
  EXPECT_EQ(dialog->emitter, emitter);

  struct row {
    int id;
    wxTextCtrl* field;
    const char* label;
    const char* shown;
    // Words the field's hint must hold: its meaning and unit.
    std::vector<const char*> hint;
  };
  // The rows stand in the order expected on screen, which the position check below relies on; the
  // ids do not follow that order.
  const row rows[] = {
      {505, dialog->lifespan_ctrl, "lifespan:", "120", {"lifespan", "steps"}},
      {509, dialog->direction_ctrl, "direction:", "180.00",
       {"direction: degrees", "0 drifts left, 90 down"}},
      {506, dialog->emit_rate_ctrl, "emit rate:", "2", {"emit rate: particles per step"}},
      {507, dialog->speed_ctrl, "speed:", "0.50", {"speed", "view units per step"}},
      {508, dialog->force_ctrl, "force:", "0.05", {"force", "view units per step"}},
  };
  // Null for the first row, which has no field above it to be compared with.
  const wxWindow* above = nullptr;
  for (const row& r : rows) {
    SCOPED_TRACE(r.label);
    ASSERT_EQ(dialog->FindWindow(r.id), r.field);
    EXPECT_EQ(text(r.field), r.shown);
    EXPECT_GE(r.field->GetSize().x, 80);
    EXPECT_TRUE(r.field->HasFlag(wxTE_PROCESS_ENTER));
    // The label is created right after its field and sits to its left.
    auto* label = dynamic_cast<wxStaticText*>(r.field->GetNextSibling());
    // The cast gives null if the next sibling is missing or is no label, so the test stops here
    // before using it.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetLabel(), r.label);
    expect_beside(label, r.field);
    // Rows from top to bottom in the order of creation.
    if (above) {
      EXPECT_GE(r.field->GetPosition().y, above->GetRect().GetBottom());
    }
    above = r.field;
    for (const char* words : r.hint) EXPECT_TRUE(r.field->GetToolTipText().Contains(words)) << words;
  }
}

TEST_F(TweakParamsDialogTest, EnterWritesOneFieldIntoTheEmitterAndKeepsTheTypedText) {
  TweakParamsDialog* dialog = open_dialog();
  ASSERT_NE(dialog, nullptr);

  gui::send_text_enter(dialog->direction_ctrl, "90");
  // 90 x 0.017453292519943295 in double, stored as float.
  EXPECT_EQ(emitter->dir, 1.5707964f);
  // An accepted text is not reformatted to "90.00" in the field where it was typed.
  EXPECT_EQ(text(dialog->direction_ctrl), "90");

  gui::send_text_enter(dialog->lifespan_ctrl, "-5");
  EXPECT_EQ(emitter->lifespan, -5);

  gui::send_text_enter(dialog->speed_ctrl, ".5");
  EXPECT_EQ(emitter->speed, 0.5f);
  EXPECT_EQ(text(dialog->speed_ctrl), ".5");

  gui::send_text_enter(dialog->emit_rate_ctrl, "007");
  EXPECT_EQ(emitter->emit_rate, 7);
  EXPECT_EQ(text(dialog->emit_rate_ctrl), "007");

  gui::send_text_enter(dialog->force_ctrl, "-0.125");
  EXPECT_EQ(emitter->g, -0.125f);

  // Typing alone changes nothing: only Enter applies a field.
  dialog->speed_ctrl->SetValue("3");
  EXPECT_EQ(emitter->speed, 0.5f);
}

TEST_F(TweakParamsDialogTest, RejectedTextRevertsToTheValueInForceAndChangesNothing) {
  TweakParamsDialog* dialog = open_dialog();
  ASSERT_NE(dialog, nullptr);
  // Values in force that differ from the texts the dialog opened with, and
  // more decimals than are shown: the revert shows the emitter, rounded.
  gui::set_up_live_emitter([](standard_emitter& e) {
    e.lifespan = 77;
    e.dir = 0.5f;  // 28.6478898... degrees
    e.emit_rate = 9;
    // Two decimals are shown, so this reverts to "1.24".
    e.speed = 1.236f;
    // Rounds to zero at two decimals but keeps its sign, hence "-0.00" below.
    e.g = -0.004f;
  });

  struct reject_case {
    wxTextCtrl* field;
    const char* name;
    std::string typed;
    const char* reverted;
  };
  // A well-formed number of about 1e60, far above the largest float (about 3.4e38), so it is
  // refused for its size and not its spelling.
  const std::string too_many_digits(60, '9');
  // The whole-number fields also refuse "1e3", "5." and "3.7", which a parser stopping at the
  // first odd character would read as 1, 5 and 3. 99999999999 is above 2147483647, the largest
  // 32-bit value.
  const reject_case cases[] = {
      {dialog->emit_rate_ctrl, "emit rate", "abc", "9"},
      {dialog->emit_rate_ctrl, "emit rate", "1e3", "9"},
      {dialog->emit_rate_ctrl, "emit rate", "5.", "9"},
      {dialog->emit_rate_ctrl, "emit rate", "", "9"},
      {dialog->emit_rate_ctrl, "emit rate", "3.7", "9"},
      {dialog->emit_rate_ctrl, "emit rate", "-", "9"},
      {dialog->emit_rate_ctrl, "emit rate", "99999999999", "9"},
      {dialog->lifespan_ctrl, "lifespan", "12abc", "77"},
      {dialog->lifespan_ctrl, "lifespan", "-", "77"},
      {dialog->direction_ctrl, "direction", "abc", "28.65"},
      {dialog->direction_ctrl, "direction", "-", "28.65"},
      {dialog->speed_ctrl, "speed", "0.3.1", "1.24"},
      {dialog->speed_ctrl, "speed", "+5", "1.24"},
      {dialog->force_ctrl, "force", "", "-0.00"},
      {dialog->force_ctrl, "force", too_many_digits, "-0.00"},
  };
  // Taken after the set-up above; as no case may change the emitter, one snapshot serves the whole
  // table.
  const parameters before(*emitter);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " \"" + c.typed + "\"");
    gui::send_text_enter(c.field, c.typed);
    EXPECT_EQ(text(c.field), c.reverted);
    EXPECT_TRUE(parameters(*emitter) == before);
  }
}

// Every value the file format allows is taken; a refused text says why under
// the fields (no box stops the typing), and an effect that can show nothing
// says why in the main window's status bar.
TEST_F(TweakParamsDialogTest, AFieldTakesWhatItsSettingTakesAndARefusalSaysWhy) {
  TweakParamsDialog* dialog = open_dialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->refusal_line, nullptr);
  EXPECT_EQ(dialog->refusal_line->GetLabel(), "");
  struct refusal_case {
    wxTextCtrl* field;
    const char* typed;
    const char* reverted;
    const char* why;
  };
  const refusal_case refused[] = {
      {dialog->lifespan_ctrl, "99999999999", "120", "Lifespan takes whole numbers"},
      {dialog->emit_rate_ctrl, "2.5", "2", "is not a whole number: Emit Rate takes whole numbers"},
      {dialog->speed_ctrl, "fast", "0.50", "is not a number: Speed takes numbers"},
  };
  const parameters before(*emitter);
  for (const refusal_case& c : refused) {
    SCOPED_TRACE(c.typed);
    gui::send_text_enter(c.field, c.typed);
    EXPECT_EQ(text(c.field), c.reverted);
    EXPECT_TRUE(dialog->refusal_line->GetLabel().Contains(wxString::FromUTF8(c.why)))
        << dialog->refusal_line->GetLabel();
    EXPECT_TRUE(parameters(*emitter) == before);
  }

  // The same digits that Lifespan refused fit a float, which stores them as 99999997952; the
  // literal below rounds alike. The accepted commit also clears the refusal left by "fast".
  gui::send_text_enter(dialog->speed_ctrl, "99999999999");
  EXPECT_EQ(emitter->speed, 99999999999.0f);
  EXPECT_EQ(dialog->refusal_line->GetLabel(), "");

  wxStatusBar* bar = gui::main_frame()->GetStatusBar();
  // Reads the bar afresh on each call, as the waits below need.
  const auto first_field = [bar] { return bar->GetStatusText(0); };
  EXPECT_FALSE(first_field().StartsWith("Nothing shows"));
  gui::send_text_enter(dialog->lifespan_ctrl, "-5");
  EXPECT_EQ(emitter->lifespan, -5);
  EXPECT_TRUE(gui::pump_until(
      [&] { return first_field() == "Nothing shows: Lifespan is 0 or less"; }))
      << first_field();
  // Lifespan is made positive again first, so that the emit rate is the one remaining reason for
  // the message.
  gui::send_text_enter(dialog->lifespan_ctrl, "60");
  gui::send_text_enter(dialog->emit_rate_ctrl, "0");
  EXPECT_TRUE(gui::pump_until(
      [&] { return first_field() == "Nothing shows: Emit Rate is 0 or less"; }))
      << first_field();
  gui::send_text_enter(dialog->emit_rate_ctrl, "3");
  EXPECT_TRUE(gui::pump_until([&] { return !first_field().StartsWith("Nothing shows"); }));
}

TEST_F(TweakParamsDialogTest, DefaultDirectionRevertsTo180) {
  TweakParamsDialog* dialog = open_dialog();
  ASSERT_NE(dialog, nullptr);
  gui::send_text_enter(dialog->direction_ctrl, "x");
  // The float nearest to pi is about 180.000005 degrees, which two decimals show as 180.00.
  EXPECT_EQ(text(dialog->direction_ctrl), "180.00");
  EXPECT_EQ(emitter->dir, 3.1415927f);
}

TEST_F(TweakParamsDialogTest, TwoEditorsBothShowAValueCommittedInEither) {
  TweakParamsDialog* first = open_dialog();
  TweakParamsDialog* second = open_dialog();
  ASSERT_TRUE(first && second);
  ASSERT_NE(first, second);

  gui::send_text_enter(first->speed_ctrl, "2");
  EXPECT_EQ(emitter->speed, 2.0f);
  EXPECT_EQ(text(second->speed_ctrl), "2.00");
  // The editor where it was typed keeps the text as typed.
  EXPECT_EQ(text(first->speed_ctrl), "2");

  gui::send_text_enter(second->speed_ctrl, "3.25");
  EXPECT_EQ(emitter->speed, 3.25f);
  // The text "2" typed here earlier gives way once the other editor commits a newer value.
  EXPECT_EQ(text(first->speed_ctrl), "3.25");

  gui::send_text_enter(second->direction_ctrl, "90");
  EXPECT_EQ(text(first->direction_ctrl), "90.00");
  EXPECT_EQ(text(second->direction_ctrl), "90");

  // A revert in one editor shows the value the other one set.
  gui::send_text_enter(first->speed_ctrl, "oops");
  EXPECT_EQ(text(first->speed_ctrl), "3.25");
}

TEST_F(TweakParamsDialogTest, CommitsReadAndWriteFullStopsUnderACommaLocale) {
  // Created before the dialog, so the opening texts are formatted under this locale too.
  global_comma_locale comma;
  TweakParamsDialog* dialog = open_dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(text(dialog->direction_ctrl), "180.00");
  EXPECT_EQ(text(dialog->speed_ctrl), "0.50");

  gui::send_text_enter(dialog->speed_ctrl, "1234.75");
  EXPECT_EQ(emitter->speed, 1234.75f);
  gui::send_text_enter(dialog->direction_ctrl, "-.5");
  // Multiplied in double and narrowed once at the end; the comparison is exact, so the commit must
  // round the same way.
  EXPECT_EQ(emitter->dir, float(-0.5 * 0.017453292519943295));

  // Five digits, so that a thousands separator slipping into the reverted text would show.
  gui::set_up_live_emitter([&](standard_emitter& e) { e.lifespan = 12345; });
  // Must be refused whole, neither read as 1.5 nor cut short to 1.
  gui::send_text_enter(dialog->speed_ctrl, "1,5");
  EXPECT_EQ(text(dialog->speed_ctrl), "1234.75");
  gui::send_text_enter(dialog->direction_ctrl, "?");
  EXPECT_EQ(text(dialog->direction_ctrl), "-0.50");
  gui::send_text_enter(dialog->lifespan_ctrl, "1.000");
  EXPECT_EQ(text(dialog->lifespan_ctrl), "12345");
}

TEST_F(TweakParamsDialogTest, TheSimulationRunsWithAnEditorOpenAndUsesTheNewRate) {
  TweakParamsDialog* dialog = open_dialog();
  ASSERT_NE(dialog, nullptr);
  // The rate goes to 0 before the particles are cleared; the other way round, a step in between
  // could emit new ones and the emptiness check would fail.
  gui::send_text_enter(dialog->emit_rate_ctrl, "0");
  gui::set_up_live_emitter([&](standard_emitter& e) { e.particles.clear(); });
  gui::pump(gui::milliseconds(100));
  EXPECT_TRUE(emitter->particles.empty());
  gui::send_text_enter(dialog->emit_rate_ctrl, "3");
  // At 3 particles a step, 30 take ten steps, well within the start-up lifespan of 120 steps, so
  // none expire before the count is reached.
  EXPECT_TRUE(gui::pump_until([&] { return emitter->particles.size() >= 30; }));
}

}  // namespace brismere
