/*
 * Exercises the inspector panel from the outside: a test changes a field, then reads the result
 * from the live emitter, the session's undo history and, where it matters, an open Param Editor,
 * the menu bar or the status bar. Input takes two paths. An event handed to ProcessWindowEvent is
 * handled before the call returns, so its effect can be checked at once, while keys and pointer
 * moves from wxUIActionSimulator arrive through the display and need the event loop pumped first.
 * Many expected numbers start from the emitter's defaults, such as speed 0.5 and lifespan 120, and
 * change with them.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtk/gtk.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/collpane.h>
#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/tooltip.h>

#include "dialogs/tweak_params_dialog.h"
#include "engine/setting_table.h"
#include "inspector/choice_field.h"
#include "inspector/flag_field.h"
#include "inspector/number_field.h"
#include "inspector/range_toggle.h"
#include "menus/main_menu.h"
#include "tests/inspector/inspector_fixture.h"

namespace brismere {

namespace {

using InspectorPanel = inspector_test;

// A window without a tooltip gives an empty string, so callers can compare the result without a
// null check.
std::string tip(const wxWindow* window) {
  return window->GetToolTip() ? window->GetToolTip()->GetTip().utf8_string() : "";
}

// The wheel turned `notches` over `window`, as the toolkit reports it
// (three lines a notch).
void turn_wheel(wxWindow* window, int notches) {
  wxMouseEvent event(wxEVT_MOUSEWHEEL);
  event.SetEventObject(window);
  // The rotation is a multiple of the delta, so 3 notches make 360 / 120 = 3 whole steps; a
  // negative count turns the wheel the other way.
  event.m_wheelRotation = notches * 120;
  event.m_wheelDelta = 120;
  event.m_linesPerAction = 3;
  event.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
  window->ProcessWindowEvent(event);
}

TEST_F(InspectorPanel, SitsRightOfTheViewWhichKeepsItsWidthAndF4HidesIt) {
  // A first start: the view 640 wide as always, the panel beside it.
  EXPECT_EQ(frame->GetPosition(), wxPoint(50, 50));
  EXPECT_EQ(frame->GetSize().y, 480);
  EXPECT_EQ(frame->canvas->GetSize().x, 640);
  EXPECT_GT(panel->GetSize().x, 200);
  // The view is 640 wide, so a bound of 600 places the panel at its right end without fixing the
  // width of the sash between them.
  EXPECT_GT(panel->GetScreenPosition().x, frame->canvas->GetScreenPosition().x + 600);
  EXPECT_TRUE(frame->GetMenuBar()->FindItem(id_inspector)->IsChecked());

  wxUIActionSimulator hands;
  point_at(frame->canvas, hands);
  hands.Char(WXK_F4);
  // The key arrives through the event loop, hence the polling. The menu command further down is
  // checked right after it is sent, and there only the new width has to wait for the layout.
  ASSERT_TRUE(gui::pump_until([&] { return !frame->IsInspectorShown(); }));
  EXPECT_FALSE(frame->GetMenuBar()->FindItem(id_inspector)->IsChecked());
  EXPECT_TRUE(gui::pump_until([&] { return frame->canvas->GetSize().x == frame->GetClientSize().x; }));
  gui::send_menu(frame, id_inspector);
  EXPECT_TRUE(frame->IsInspectorShown());
  EXPECT_TRUE(gui::pump_until([&] { return frame->canvas->GetSize().x == 640; }));
}

TEST_F(InspectorPanel, HoldsEveryRowInItsGroupInTableOrderWithItsHint) {
  std::vector<std::string> groups;
  for (wxCollapsiblePane* pane : panel->groups()) {
    // On GTK the pane's handle is a GtkExpander, so this reads the label the toolkit itself holds.
    // The returned string belongs to the widget; push_back copies it.
    groups.push_back(gtk_expander_get_label(GTK_EXPANDER(pane->GetHandle())));
    EXPECT_TRUE(pane->IsExpanded());
  }
  EXPECT_EQ(groups, (std::vector<std::string>{"Emission", "Shape", "Launch", "Life", "Motion",
                                               "Size", "Rotation", "Colour", "Texture",
                                               "Rendering"}));
  for (const setting_row& row : setting_table()) {
    SCOPED_TRACE(row.key);
    // These two kinds have editors of their own, which the tests for the texture pictures and the
    // size curve look up by key.
    if (row.kind == setting_kind::texture || row.kind == setting_kind::sizes) continue;
    // This has to come before the switch on the kind: a row that follows another is held by a
    // range_toggle, whatever its kind, so looking for a plain field of that kind would be wrong.
    if (row.follows) {
      range_toggle* toggle = field<range_toggle>(row.key);
      ASSERT_NE(toggle, nullptr);
      EXPECT_NE(tip(toggle->toggle()), "");
      continue;
    }
    switch (row.kind) {
      case setting_kind::real:
      case setting_kind::whole: {
        number_field* number = field<number_field>(row.key);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(tip(number->text()), row.hint);
        // The text's tooltip is the hint exactly, while the label's need only contain it, so the
        // label may say more.
        EXPECT_NE(tip(number->label()).find(row.hint), std::string::npos);
        break;
      }
      case setting_kind::choice:
        EXPECT_NE(field<choice_field>(row.key), nullptr);
        break;
      case setting_kind::flag:
        EXPECT_NE(field<flag_field>(row.key), nullptr);
        break;
      default:
        break;
    }
  }
  // Tab walks the fields in table order: Emission's first.
  EXPECT_LT(field<number_field>("emit_rate")->text()->GetScreenPosition().y,
            field<number_field>("burst_count")->text()->GetScreenPosition().y);
}

// Each field's typed value reaches the effect as one named edit, shows in
// an open Param Editor, and undoes.
TEST_F(InspectorPanel, ATypedValueIsOneEditThatReachesTheEffectAndTheParamEditor) {
  // The dialog is opened before the first edit, so the checks below show that an open dialog
  // follows the panel, not merely that it loads the right values.
  TweakParamsDialog* params = open_from_menu<TweakParamsDialog>(id_change_parameters);
  ASSERT_NE(params, nullptr);
  struct typing_case {
    const char* key;
    const char* typed;
    double stored;
    // A pointer to the dialog's member for the same setting; null skips the dialog check for that
    // case.
    wxTextCtrl* TweakParamsDialog::*dialog_field;
    const char* dialog_shows;
  };
  // The angles are typed in degrees and stored in radians, so 90 becomes pi / 2 and 45 becomes pi
  // / 4. The spaces around -0.25 are accepted and dropped.
  const typing_case cases[] = {
      {"lifespan", "90", 90, &TweakParamsDialog::lifespan_ctrl, "90"},
      {"dir", "90", M_PI / 2, &TweakParamsDialog::direction_ctrl, "90.00"},
      {"emit_rate", "7", 7, &TweakParamsDialog::emit_rate_ctrl, "7"},
      {"speed", "1.5", 1.5, &TweakParamsDialog::speed_ctrl, "1.50"},
      {"g", " -0.25 ", -0.25, &TweakParamsDialog::force_ctrl, "-0.25"},
      {"shape_fill", "0.25", 0.25, nullptr, nullptr},
      {"spread", "45", M_PI / 4, nullptr, nullptr},
      {"frames_x", "4", 4, nullptr, nullptr},
  };
  for (const typing_case& c : cases) {
    SCOPED_TRACE(c.key);
    const setting_row& row = *find_setting(c.key);
    number_field* number = field<number_field>(c.key);
    ASSERT_NE(number, nullptr);
    const std::string before = text(number->text());
    const std::size_t edits = session().history().undo_count();
    gui::send_text_enter(number->text(), c.typed);
    // The tolerance covers values such as pi / 2, which lose digits when they are stored as a
    // float.
    EXPECT_NEAR(*row.get(*emitter), c.stored, 1e-6);
    EXPECT_EQ(session().history().undo_count(), edits + 1);
    EXPECT_EQ(session().history().undo_name(), std::string("Change ") + row.label);
    EXPECT_EQ(frame->GetTitle().utf8_string().front(), '*');
    if (c.dialog_field) {
      EXPECT_EQ(text(params->*c.dialog_field), c.dialog_shows);
    }
    gui::send_menu(frame, id_undo);
    // Undoing inside the loop returns the row to its default, so no case depends on the one before
    // it.
    EXPECT_TRUE(is_default(row, *emitter));
    EXPECT_EQ(text(number->text()), before);
  }
  // And the other way: the dialog's edit shows in the panel.
  gui::send_text_enter(params->speed_ctrl, "2.25");
  EXPECT_EQ(text(field<number_field>("speed")->text()), "2.25");
}

TEST_F(InspectorPanel, BadTextRevertsAndSaysWhyWithoutAnEdit) {
  struct refusal_case {
    const char* key;
    const char* typed;
    const char* because;
  };
  // Each reason is a fragment of the message, not the whole. The refusals cover text that is no
  // number, a fraction for a whole number, an empty field, a value above Fill's range of 0 to 1,
  // and a comma in place of the decimal point.
  const refusal_case cases[] = {
      {"lifespan", "abc", "Lifespan"},  {"lifespan", "1.5", "whole"},
      {"speed", "", "Speed needs a number"}, {"shape_fill", "2", "Fill takes"},
      {"speed", "1,5", "Speed"},
  };
  for (const refusal_case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " <- " + c.typed);
    number_field* number = field<number_field>(c.key);
    ASSERT_NE(number, nullptr);
    const std::string before = text(number->text());
    gui::send_text_enter(number->text(), c.typed);
    // The history is never reset between cases, so a count of 0 each time means that none of the
    // refusals so far left an edit behind.
    EXPECT_EQ(session().history().undo_count(), 0u);
    EXPECT_EQ(text(number->text()), before);
    EXPECT_NE(tip(number->text()).find(c.because), std::string::npos) << tip(number->text());
    EXPECT_NE(frame->GetStatusBar()->GetStatusText(0).utf8_string().find(c.because),
              std::string::npos);
  }
  // A good value afterwards clears the refusal from the tooltip.
  gui::send_text_enter(field<number_field>("speed")->text(), "1");
  EXPECT_EQ(tip(field<number_field>("speed")->text()), find_setting("speed")->hint);
}

// Real keys: "." and Space typed into a field are text, not the playback's
// keys; Escape takes the typing back.
TEST_F(InspectorPanel, RealKeysTypeIntoAFieldAndEscapeReverts) {
  wxTextCtrl* speed = field<number_field>("speed")->text();
  wxUIActionSimulator hands;
  point_at(speed, hands);
  speed->SetFocus();
  // With the old text selected, the first key replaces it; otherwise the digits would be added to
  // what the field already shows.
  speed->SelectAll();
  gui::pump(gui::milliseconds(50));
  hands.Text("0.75");
  EXPECT_TRUE(gui::pump_until([&] { return text(speed) == "0.75"; })) << text(speed);
  hands.Char(WXK_RETURN);
  // 0.75 has an exact binary form, so comparing it with == is sound here.
  EXPECT_TRUE(gui::pump_until([&] { return emitter->speed == 0.75f; }));
  EXPECT_FALSE(frame->document.player().paused());

  speed->SelectAll();
  hands.Text("9 9");
  EXPECT_TRUE(gui::pump_until([&] { return text(speed) == "9 9"; })) << text(speed);
  hands.Char(WXK_ESCAPE);
  EXPECT_TRUE(gui::pump_until([&] { return text(speed) == "0.75"; }));
  // "9 9" was typed but never entered, so the emitter still holds the value from the Return above.
  EXPECT_EQ(emitter->speed, 0.75f);
  EXPECT_FALSE(frame->document.player().paused());
}

// A drag on the label with the real pointer: the value follows the pointer,
// Shift is finer, and the whole drag is one undo step.
TEST_F(InspectorPanel, ADragOnTheLabelIsOneUndoStep) {
  TweakParamsDialog* params = open_from_menu<TweakParamsDialog>(id_change_parameters);
  number_field* speed = field<number_field>("speed");
  // The real pointer can press the label only where it is on screen, so the panel is scrolled to
  // it before the drag.
  scroll_to(speed->label());
  drag_across(speed->label(), 60);
  // At 0.5 a normal step is 0.01 per pixel, so 60 pixels add 0.6 and give 1.1. The dialog shows
  // that with two decimals, the panel without the trailing zero.
  EXPECT_NEAR(emitter->speed, 0.5 + 60 * 0.01, 1e-6);
  EXPECT_EQ(session().history().undo_count(), 1u);
  EXPECT_EQ(session().history().undo_name(), "Change Speed");
  EXPECT_EQ(text(params->speed_ctrl), "1.10");
  EXPECT_EQ(text(speed->text()), "1.1");
  gui::send_menu(frame, id_undo);
  EXPECT_EQ(emitter->speed, 0.5f);

  number_field* lifespan = field<number_field>("lifespan");
  scroll_to(lifespan->label());
  // Shift makes the step 0.1 per pixel: 40 pixels to the left take 4 from 120, leaving 116.
  // Control makes it 10, so 3 pixels add 30 and give 146, counted from 116 and not snapped to a
  // multiple of ten.
  drag_across(lifespan->label(), -40, wxMOD_SHIFT);
  EXPECT_EQ(emitter->lifespan, 116);
  drag_across(lifespan->label(), 3, wxMOD_CONTROL);
  EXPECT_EQ(emitter->lifespan, 146);
  // The undone speed drag no longer counts, so these two are the lifespan drags, one step each
  // despite the several pointer moves in a drag.
  EXPECT_EQ(session().history().undo_count(), 2u);
}

TEST_F(InspectorPanel, TheWheelStepsAFocusedFieldOnly) {
  wxTextCtrl* lifespan = field<number_field>("lifespan")->text();
  const auto wheel = [&](int notches) { turn_wheel(lifespan, notches); };
  // Without the focus a notch must leave the default of 120 alone. Once focused, a notch is one
  // whole step: 120 + 3 = 123, then 122.
  wheel(1);
  EXPECT_EQ(emitter->lifespan, 120);
  wxUIActionSimulator hands;
  point_at(lifespan, hands);
  lifespan->SetFocus();
  ASSERT_TRUE(gui::pump_until([&] { return lifespan->HasFocus(); }));
  wheel(3);
  EXPECT_EQ(emitter->lifespan, 123);
  wheel(-1);
  EXPECT_EQ(emitter->lifespan, 122);
  EXPECT_EQ(text(lifespan), "122");
  EXPECT_EQ(session().history().undo_name(), "Change Lifespan");
}

// Over a list the wheel scrolls the panel, as over the number fields: the
// list turns to its next name under the wheel only while it has the focus.
TEST_F(InspectorPanel, TheWheelOverAListScrollsThePanelUnlessTheListHasTheFocus) {
  wxChoice* shape = field<choice_field>("shape")->choice();
  const auto wheel = [&](int notches) {
    turn_wheel(shape, notches);
    gui::pump(gui::milliseconds(50));
  };
  const auto view_top = [&] { return panel->GetViewStart().y; };
  panel->Scroll(0, 0);
  ASSERT_EQ(view_top(), 0);
  // Two notches down move the view, one up brings it part of the way back, and five up are more
  // than enough, so the view stops at 0. The list's selection and the history must stay untouched
  // throughout.
  wheel(-2);
  const int scrolled = view_top();
  EXPECT_GT(scrolled, 0);
  wheel(1);
  EXPECT_GT(view_top(), 0);
  EXPECT_LT(view_top(), scrolled);
  wheel(5);
  EXPECT_EQ(view_top(), 0);
  EXPECT_EQ(shape->GetSelection(), 0);
  EXPECT_EQ(session().history().undo_count(), 0u);

  shape->SetFocus();
  ASSERT_TRUE(gui::pump_until([&] { return shape->HasFocus(); }));
  wheel(-2);
  // The same two notches that scrolled the panel before now leave it in place, because the focused
  // list takes them.
  EXPECT_EQ(view_top(), 0);
}

// Every control of the panel says what it does when the mouse rests on it.
TEST_F(InspectorPanel, EveryControlHasATooltip) {
  // An explicit stack walks the whole window tree. Children are pushed before the window itself is
  // filtered, since controls sit inside containers that the filter skips.
  std::vector<wxWindow*> open{panel};
  int controls = 0;
  while (!open.empty()) {
    wxWindow* window = open.back();
    open.pop_back();
    for (wxWindow* child : window->GetChildren()) open.push_back(child);
    // Containers and the panes' own parts hold controls; the controls are
    // what a user points at.
    if (!dynamic_cast<wxControl*>(window) || dynamic_cast<wxCollapsiblePane*>(window)) continue;
    // Skipped only when both disabled and hidden; a control that is merely greyed out, or merely
    // hidden, still needs its tooltip.
    if (!window->IsEnabled() && !window->IsShown()) continue;
    ++controls;
    EXPECT_NE(tip(window), "") << window->GetClassInfo()->GetClassName() << " \""
                               << window->GetLabel() << "\"";
  }
  // Guards the walk itself: if it found few or no controls, the loop would pass without having
  // checked much.
  EXPECT_GT(controls, 60);
}

TEST_F(InspectorPanel, ARangeToggleGivesTheSecondEndAFieldAndFollowsTheEffect) {
  range_toggle* range = field<range_toggle>("speed_max");
  ASSERT_NE(range, nullptr);
  EXPECT_FALSE(range->toggle()->GetValue());
  EXPECT_FALSE(range->follower().text()->IsShown());
  // SetValue changes the box without sending an event, so the click's event is built and sent by
  // hand. The value is set first, so that box and event agree when the handler runs.
  range->toggle()->SetValue(true);
  wxCommandEvent on(wxEVT_CHECKBOX, range->toggle()->GetId());
  on.SetEventObject(range->toggle());
  on.SetInt(1);
  range->toggle()->ProcessWindowEvent(on);
  EXPECT_TRUE(range->follower().text()->IsShown());
  // The second end opens at 0.5, the same as the default speed, so switching the range on does not
  // widen it until a value is typed.
  EXPECT_EQ(text(range->follower().text()), "0.5");
  gui::send_text_enter(range->follower().text(), "2");
  EXPECT_EQ(emitter->speed_max, 2.0f);
  EXPECT_EQ(session().history().undo_name(), "Change Speed Max");

  range->toggle()->SetValue(false);
  wxCommandEvent off(wxEVT_CHECKBOX, range->toggle()->GetId());
  off.SetEventObject(range->toggle());
  off.SetInt(0);
  range->toggle()->ProcessWindowEvent(off);
  // Switching off empties the optional instead of storing 0, which would be a real second end.
  EXPECT_FALSE(emitter->speed_max);
  EXPECT_FALSE(range->follower().text()->IsShown());
  // An undo brings the range back, toggle and all.
  gui::send_menu(frame, id_undo);
  EXPECT_EQ(emitter->speed_max, 2.0f);
  EXPECT_TRUE(range->toggle()->GetValue());
  EXPECT_TRUE(range->follower().text()->IsShown());
}

TEST_F(InspectorPanel, APerSecondRateWinsAndTheParamEditorsEmitRateClearsIt) {
  range_toggle* per_second = field<range_toggle>("rate");
  ASSERT_NE(per_second, nullptr);
  EXPECT_EQ(per_second->follower().label()->GetLabel(), "Rate");
  TweakParamsDialog* params = open_from_menu<TweakParamsDialog>(id_change_parameters);
  // This changes the emitter directly, not through a field, and the panel has to pick the rate up
  // and switch its toggle on.
  gui::set_up_live_emitter([](standard_emitter& e) { e.rate = 30.0f; });
  EXPECT_TRUE(per_second->toggle()->GetValue());
  EXPECT_EQ(text(per_second->follower().text()), "30");
  gui::send_text_enter(per_second->follower().text(), "150");
  EXPECT_EQ(emitter->rate, 150.0f);
  // The figures fit 60 steps a second: 150 / 60 = 2.5, which rounds to 3 per step. The other way,
  // 5 per step shows as 5 x 60 = 300 in the hidden per-second field.
  EXPECT_EQ(emitter->emit_rate, 3);
  EXPECT_EQ(text(params->emit_rate_ctrl), "3");
  gui::send_text_enter(params->emit_rate_ctrl, "5");
  EXPECT_FALSE(emitter->rate);
  EXPECT_FALSE(per_second->toggle()->GetValue());
  EXPECT_EQ(text(per_second->follower().text()), "300");

  // Nothing born says so beside the field, on as many lines as the units'
  // column needs.
  gui::send_text_enter(field<number_field>("emit_rate")->text(), "0");
  // The note is found as the text's next sibling, so a window created between the two would make
  // this read the wrong label. Line breaks are replaced because one could fall inside the phrase
  // searched for.
  wxString note = field<number_field>("emit_rate")->text()->GetNextSibling()->GetLabel();
  note.Replace("\n", " ");
  EXPECT_NE(note.utf8_string().find("emits nothing"), std::string::npos) << note;
}

TEST_F(InspectorPanel, ChoicesAndFlagsAreEditsToo) {
  choice_field* shape = field<choice_field>("shape");
  gui::send_choice(shape->choice(), 2);
  EXPECT_EQ(emitter->shape, emission_shape::rectangle);
  EXPECT_EQ(session().history().undo_name(), "Change Shape");
  flag_field* loop = field<flag_field>("loop");
  EXPECT_TRUE(loop->check_box()->GetValue());
  wxCommandEvent off(wxEVT_CHECKBOX, loop->check_box()->GetId());
  off.SetEventObject(loop->check_box());
  off.SetInt(0);
  loop->check_box()->SetValue(false);
  loop->check_box()->ProcessWindowEvent(off);
  EXPECT_FALSE(emitter->loop);
  // The edits come back in reverse order: the first undo restores the loop flag, the second the
  // shape.
  gui::send_menu(frame, id_undo);
  gui::send_menu(frame, id_undo);
  EXPECT_TRUE(loop->check_box()->GetValue());
  EXPECT_EQ(shape->choice()->GetSelection(), 0);
}

}  // namespace

}  // namespace brismere
