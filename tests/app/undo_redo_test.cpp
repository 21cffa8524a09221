/*
 * Drives the running main window and its four editors through real edits and checks that the undo
 * history moves the settings and every open editor together. A table holds one action for each
 * kind of edit; the fixture opens the editors, writes an emitter file to import and waits for live
 * particles. What editors show is flattened to one string, so that the state before an edit, after
 * its undo and after its redo can be compared whole. The later tests cover the dropped redo side,
 * the keyboard shortcuts sent as simulated keys, and Ctrl+Z in a field with uncommitted typing.
 */
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/statbmp.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/emitter_settings.h"
#include "runtime/emitter_writer.h"
#include "tests/app/editing_fixture.h"
#include "tests/commands/emitter_file_dialog_check.h"
#include "tests/commands/file_reading.h"
#include "tests/images/test_images.h"

namespace brismere {

namespace {

// Every editor open, so that a test can see what each shows.
struct open_editors {
  TweakParamsDialog* params;
  ColorMapDialog* colors;
  TweakBitmapDialog* bitmap;
  PerspMatrixDialog* persp;
};

// What the open editors show, as one text: after an undo it must be what
// they showed before the edit, after a redo what editors opened then show.
std::string shown_by(const open_editors& e) {
  // The bar after each value keeps neighbours apart: without it "1" then "23" would read the same
  // as "12" then "3".
  auto field = [](const wxTextCtrl* f) { return f->GetValue().utf8_string() + "|"; };
  std::string shown = field(e.params->lifespan_ctrl) + field(e.params->direction_ctrl) +
                      field(e.params->emit_rate_ctrl) + field(e.params->speed_ctrl) +
                      field(e.params->force_ctrl);
  // Every list entry goes in, so an added, changed or deleted colour point each alters the text.
  for (unsigned i = 0; i < e.colors->box->GetCount(); ++i) {
    shown += e.colors->box->GetString(i).utf8_string() + "|";
  }
  shown += dynamic_cast<wxChoice*>(e.bitmap->FindWindow(151))->GetStringSelection().utf8_string();
  shown +=
      "|" + dynamic_cast<wxChoice*>(e.persp->FindWindow(504))->GetStringSelection().utf8_string();
  return shown;
}

void press(wxWindow* dialog, int id) {
  gui::send_button(dynamic_cast<wxButton*>(dialog->FindWindow(id)));
}

// Matches the entry with its case, so the text must be spelled as the list shows it.
void choose(wxChoice* choice, const char* entry) {
  gui::send_choice(choice, choice->FindString(entry, true));
}

// One kind of edit, made the way the user makes it.
struct edit_case {
  // Must equal what the Edit menu shows after "Undo " and "Redo ", since the test builds the
  // expected labels from it.
  const char* name;
  std::function<void(const open_editors&, const std::string& spare_file)> make;
};

// The order matters: each edit is left redone, so the next one starts from its result. Each value
// must differ from the one then in force, or the check that the settings changed stops the test.
const edit_case every_kind_of_edit[] = {
    {"Change Lifespan",
     [](const open_editors& e, auto&) { gui::send_text_enter(e.params->lifespan_ctrl, "30"); }},
    {"Change Direction",
     [](const open_editors& e, auto&) { gui::send_text_enter(e.params->direction_ctrl, "90"); }},
    {"Change Emit Rate",
     [](const open_editors& e, auto&) { gui::send_text_enter(e.params->emit_rate_ctrl, "7"); }},
    {"Change Speed",
     [](const open_editors& e, auto&) { gui::send_text_enter(e.params->speed_ctrl, "1.5"); }},
    {"Change Force",
     [](const open_editors& e, auto&) { gui::send_text_enter(e.params->force_ctrl, "-0.2"); }},
    {"Add Color Point",
     [](const open_editors& e, auto&) {
       // The first text is the key and the other four go to components 0 to 3, giving a point at
       // 0.5 with 0, 255, 0, 255. ChangeValue sends no text event, so the button press is what
       // adds the point.
       const char* typed[] = {"0.5", "0", "255", "0", "255"};
       e.colors->new_fields.key->ChangeValue(typed[0]);
       for (int i = 0; i < 4; ++i) e.colors->new_fields.components[i]->ChangeValue(typed[i + 1]);
       press(e.colors, 512);
     }},
    {"Change Color Point",
     [](const open_editors& e, auto&) {
       // The selection comes first because the fields typed into next belong to the selected
       // point.
       gui::send_list_selection(e.colors->box, 1);
       gui::send_text_enter(e.colors->selected_fields.components[1], "128");
     }},
    {"Delete Color Point",
     [](const open_editors& e, auto&) {
       gui::send_list_selection(e.colors->box, 0);
       press(e.colors, 511);
     }},
    {"Change Bitmap",
     [](const open_editors& e, auto&) {
       choose(dynamic_cast<wxChoice*>(e.bitmap->FindWindow(151)), "ring.rgb");
     }},
    {"Change Perspective Matrix",
     [](const open_editors& e, auto&) {
       gui::send_choice(dynamic_cast<wxChoice*>(e.persp->FindWindow(504)), 1);
     }},
    {"Import Particle Info",
     [](const open_editors&, const std::string& file) {
       run_file_command(id_import_particle_info, file);
     }},
};

class UndoRedoTest : public editing_test {
 protected:
  void SetUp() override {
    editing_test::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // the editors would be opened on a broken fixture.
    if (HasFatalFailure()) return;
    editors = {open_params(), open_color_map(), open_bitmap(), open_persp()};
    ASSERT_TRUE(editors.params && editors.colors && editors.bitmap && editors.persp);
    // An emitter file unlike the defaults, to import.
    standard_emitter other = *emitter;
    other.particles.clear();
    other.dir = 0.5f;
    other.g = 0.25f;
    other.emit_rate = 5;
    other.speed = 2;
    other.texture_file = "particle_images\\spark.rgb";
    other.color_fun = color_map({{0, {1, 2, 3, 4}}, {1, {5, 6, 7, 8}}});
    std::ostringstream text;
    write_standard_emitter(text, other);
    put_file(spare_file, text.str());
    // With no particles alive, the later checks that undo and redo keep their number would prove
    // nothing.
    ASSERT_TRUE(gui::pump_until([this] { return emitter->particles.size() > 20; }));
  }

  // What editors opened now show.
  std::string shown_by_new_editors() {
    // A second set beside the fixture's editors, filled from the settings as they are now; it does
    // not depend on the open ones having been refreshed.
    const open_editors fresh{open_params(), open_color_map(), open_bitmap(), open_persp()};
    const std::string shown = shown_by(fresh);
    for (wxDialog* dialog :
         std::initializer_list<wxDialog*>{fresh.params, fresh.colors, fresh.bitmap, fresh.persp}) {
      // Closed again so that the rounds do not pile up editors; the text has already been taken.
      dialog->Destroy();
    }
    return shown;
  }

  bool same_as(const emitter_settings& expected) const {
    return same_settings(session->settings(), expected);
  }

  open_editors editors{};
  // Must stay declared before spare_file, whose initializer calls it: members are initialized in
  // declaration order.
  scratch_folder folder;
  std::string spare_file = folder.file("other.spe");
};

}  // namespace

TEST_F(UndoRedoTest, EveryKindOfEditIsUndoneAndRedoneInTheSettingsAndEveryOpenEditor) {
  EXPECT_EQ(edit_item(wxID_UNDO), "Undo");
  EXPECT_FALSE(edit_item_enabled(wxID_UNDO));
  EXPECT_FALSE(edit_item_enabled(wxID_REDO));

  for (const edit_case& c : every_kind_of_edit) {
    SCOPED_TRACE(c.name);
    const emitter_settings before = session->settings();
    const std::string shown_before = shown_by(editors);
    c.make(editors, spare_file);
    const emitter_settings after = session->settings();
    // Read from new editors, so that after the redo an open editor that failed to refresh shows up
    // as a difference.
    const std::string shown_after = shown_by_new_editors();
    // Stops here if the edit did nothing, as the undo below would then take back an earlier edit.
    ASSERT_FALSE(same_as(before));
    EXPECT_NE(shown_after, shown_before);
    EXPECT_EQ(edit_item(wxID_UNDO), std::string("Undo ") + c.name);
    EXPECT_TRUE(edit_item_enabled(wxID_UNDO));
    EXPECT_FALSE(edit_item_enabled(wxID_REDO));

    // Undo changes the settings only: the live particles go on.
    const std::size_t alive = emitter->particles.size();
    gui::send_menu(frame, wxID_UNDO);
    EXPECT_TRUE(same_as(before));
    EXPECT_EQ(shown_by(editors), shown_before);
    EXPECT_EQ(emitter->particles.size(), alive);
    EXPECT_EQ(edit_item(wxID_REDO), std::string("Redo ") + c.name);
    EXPECT_TRUE(edit_item_enabled(wxID_REDO));

    gui::send_menu(frame, wxID_REDO);
    EXPECT_TRUE(same_as(after));
    EXPECT_EQ(shown_by(editors), shown_after);
    EXPECT_EQ(emitter->particles.size(), alive);
    EXPECT_EQ(edit_item(wxID_UNDO), std::string("Undo ") + c.name);
    EXPECT_FALSE(edit_item_enabled(wxID_REDO));
  }
}

TEST_F(UndoRedoTest, ANewEditAfterAnUndoDropsTheRedoSide) {
  gui::send_text_enter(editors.params->speed_ctrl, "1.5");
  gui::send_menu(frame, wxID_UNDO);
  ASSERT_TRUE(edit_item_enabled(wxID_REDO));
  gui::send_text_enter(editors.params->force_ctrl, "0.5");
  EXPECT_FALSE(edit_item_enabled(wxID_REDO));
  EXPECT_EQ(edit_item(wxID_REDO), "Redo");
  // Sent although the item is disabled: speed must stay at the undone 0.5 rather than return to
  // 1.5, and the new force must remain.
  gui::send_menu(frame, wxID_REDO);
  EXPECT_EQ(emitter->speed, 0.5f);
  EXPECT_EQ(emitter->g, 0.5f);
}

// The keys reach the history from the main window and from an editor.
TEST_F(UndoRedoTest, CtrlZUndoesAndCtrlShiftZAndCtrlYRedo) {
  struct key_case {
    const char* name;
    wxWindow* focus;
  };
  const key_case cases[] = {{"main window", canvas},
                            {"parameter editor", editors.params->speed_ctrl}};
  for (const key_case& c : cases) {
    SCOPED_TRACE(c.name);
    gui::send_text_enter(editors.params->emit_rate_ctrl, "9");
    ASSERT_EQ(emitter->emit_rate, 9);
    wxTopLevelWindow* window = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(c.focus));
    window->Raise();
    c.focus->SetFocus();
    wxUIActionSimulator keys;
    // Without a window manager, keys go to the window under the pointer.
    keys.MouseMove(c.focus->GetScreenRect().GetPosition() + wxPoint(3, 3));
    // Lets the raise, the focus change and the pointer move take effect before keys are sent.
    gui::pump(gui::milliseconds(100));
    keys.Char('z', wxMOD_CONTROL);
    // Simulated keys arrive later as events, so each result is waited for before the next key.
    EXPECT_TRUE(gui::pump_until([&] { return emitter->emit_rate == 2; }));
    keys.Char('z', wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_TRUE(gui::pump_until([&] { return emitter->emit_rate == 9; }));
    keys.Char('z', wxMOD_CONTROL);
    EXPECT_TRUE(gui::pump_until([&] { return emitter->emit_rate == 2; }));
    keys.Char('y', wxMOD_CONTROL);
    EXPECT_TRUE(gui::pump_until([&] { return emitter->emit_rate == 9; }));
    // Back to 2, so that typing 9 is a change again in the next case.
    gui::send_text_enter(editors.params->emit_rate_ctrl, "2");
  }
}


// Text typed and not yet committed is the newest change: Ctrl+Z first puts
// the field back to the value in force, and only the next one undoes the
// last committed edit, whose redo then survives leaving the field.
TEST_F(UndoRedoTest, CtrlZInAFieldBeingTypedInRevertsTheTypingBeforeItUndoes) {
  struct typing_case {
    const char* name;
    // A function, because the selected point's field needs its list entry selected first, which
    // must happen in that case's own round.
    std::function<wxTextCtrl*()> field;
    const char* typed;
    const char* in_force;
  };
  const typing_case cases[] = {
      {"parameter editor", [&] { return editors.params->emit_rate_ctrl; }, "77", "2"},
      {"colour map's selected point",
       [&] {
         gui::send_list_selection(editors.colors->box, 0);
         return editors.colors->selected_fields.components[3];
       },
       "7", "100"},
      {"colour map's new point", [&] { return editors.colors->new_fields.key; }, "1", "0"},
  };
  for (const typing_case& c : cases) {
    SCOPED_TRACE(c.name);
    const float force_before = emitter->g;
    // The committed edit that only the second Ctrl+Z may undo.
    gui::send_text_enter(editors.params->force_ctrl, "0.5");
    const std::vector<color_point> points_before = emitter->color_fun.copy_points();
    wxTextCtrl* field = c.field();
    dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(field))->Raise();
    field->SetFocus();
    // Typing then replaces the old value: "77" over "2" gives "77", not "277" or "772".
    field->SelectAll();
    wxUIActionSimulator keys;
    // Without a window manager, keys go to the window under the pointer.
    keys.MouseMove(field->GetScreenRect().GetPosition() + wxPoint(3, 3));
    gui::pump(gui::milliseconds(100));
    keys.Text(c.typed);
    ASSERT_TRUE(gui::pump_until([&] { return field->GetValue() == c.typed; }));
    ASSERT_TRUE(field->IsModified());

    keys.Char('z', wxMOD_CONTROL);
    EXPECT_TRUE(gui::pump_until([&] { return field->GetValue() == c.in_force; }))
        << field->GetValue();
    EXPECT_FALSE(field->IsModified());
    // The first Ctrl+Z must not have reached the history, so the committed force still stands.
    EXPECT_EQ(emitter->g, 0.5f);
    EXPECT_EQ(edit_item(wxID_UNDO), "Undo Change Force");

    keys.Char('z', wxMOD_CONTROL);
    EXPECT_TRUE(gui::pump_until([&] { return emitter->g == force_before; }));
    // Leaving the field commits nothing: the redo is still there.
    canvas->SetFocus();
    // Gives the focus loss time to be handled, as a commit made there would drop the redo checked
    // next.
    gui::pump(gui::milliseconds(100));
    EXPECT_EQ(edit_item(wxID_REDO), "Redo Change Force");
    EXPECT_TRUE(same_points(emitter->color_fun.points(), points_before));
    gui::send_menu(frame, wxID_REDO);
    EXPECT_EQ(emitter->g, 0.5f);
    // Returns the force to 0, so that 0.5 is a new edit in the next case too.
    gui::send_text_enter(editors.params->force_ctrl, "0");
  }
}

}  // namespace brismere
