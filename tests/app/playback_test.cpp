/*
 * Drives playback through menu commands and simulated key presses, and judges it by the player's
 * step count, by pixels read back from the view and by what the menus and the status bar say.
 * Tests that expect two frames to be equal pause first, since a paused player advances only when
 * told to step, which makes an exact comparison possible. Menu commands act at once, while key
 * presses, timers and window sizes need the event loop, so those are waited for with pump_until.
 * After restart_app both the frame and the canvas have to be fetched again.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include <gtk/gtk.h>
#include <gtest/gtest.h>
#include <wx/colordlg.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/testing.h>
#include <wx/uiaction.h>

#include "app/my_frame.h"
#include "document/playback_status.h"
#include "document/playback.h"
#include "view/test_gl_canvas.h"
#include "tests/app/status_fields_fit.h"
#include "tests/gui/colour_dialog_answer.h"
#include "tests/gui/gui_harness.h"
#include "tests/images/test_images.h"

namespace brismere {

namespace {

// Exact, sample by sample. Two black or two empty frames are equal as well, so the tests that
// expect equality also ask for enough lit samples.
bool same_frame(const gui::rgb_frame& a, const gui::rgb_frame& b) {
  return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// Counts samples, not pixels: a white pixel adds three. The figure means something only over the
// black default background.
std::size_t lit_samples(const gui::rgb_frame& frame) {
  return std::size_t(std::count_if(frame.pixels.begin(), frame.pixels.end(),
                                   [](std::uint8_t sample) { return sample != 0; }));
}

// Holds the frame and canvas of the running window. Both are borrowed, and a test that restarts
// the application assigns them again.
class Playback : public testing::Test {
 protected:
  void SetUp() override {
    canvas = gui::shown_canvas();
    ASSERT_NE(canvas, nullptr);
    frame = gui::main_frame();
  }

  // Counted from the last restart, so the number falls when the emitter is restarted and does not
  // only grow.
  std::int64_t steps() const { return canvas->document().player().steps_since_restart(); }

  // A key pressed on the real keyboard while the view has the focus.
  void press(int key, int modifiers = wxMOD_NONE) {
    // Simulated keys go to whichever window has the focus, so the view must have it first. The
    // application handles the key when the event loop next runs, which is why callers wait for its
    // effect.
    canvas->SetFocus();
    gui::pump_until([&] { return wxWindow::FindFocus() == canvas; }, gui::milliseconds(1000));
    wxUIActionSimulator keyboard;
    keyboard.Char(key, modifiers);
  }

  void pause() {
    // The command is a toggle: sent to a player already paused, it would set it running.
    if (!canvas->document().player().paused()) gui::send_menu(frame, id_pause_resume);
    ASSERT_TRUE(canvas->document().player().paused());
  }

  wxString menu_label(int id) { return frame->GetMenuBar()->FindItem(id)->GetItemLabel(); }

  MyFrame* frame = nullptr;
  TestGLCanvas* canvas = nullptr;
};

}  // namespace

TEST_F(Playback, MenuFollowsTweakWithItsCommandsAndShortcuts) {
  wxMenuBar* bar = frame->GetMenuBar();
  const int tweak = bar->FindMenu("&Tweak");
  ASSERT_NE(tweak, wxNOT_FOUND);
  // With Tweak at index 2 this asks for five menus, so that the two indexes after it exist.
  ASSERT_GE(bar->GetMenuCount(), std::size_t(tweak) + 3);
  EXPECT_EQ(bar->GetMenuLabel(tweak + 1), "&Playback");
  EXPECT_EQ(bar->GetMenuLabel(tweak + 2), "&View");
  EXPECT_EQ(menu_label(id_pause_resume), "&Pause\tSpace");
  // Only the full stop after the tab is the item's shortcut. The right arrow is told in words, and
  // both keys are pressed in a test below.
  EXPECT_EQ(menu_label(id_step_frame), "&Step One Frame (Right Arrow)\t.");
  EXPECT_EQ(menu_label(id_restart), "&Restart\tCtrl+R");
  EXPECT_EQ(menu_label(id_record_path), "Record Emitter &Path\tR");
  EXPECT_EQ(menu_label(id_clear_path), "&Clear Emitter Path");
  for (std::size_t i = 0; i < playback_speeds.size(); ++i) {
    wxMenuItem* item = bar->FindItem(id_first_speed + int(i));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsRadio());
    // Exactly the 60 steps a second item starts checked; its speed is the 1× of the status bar,
    // which makes the first item, 15, the ¼×.
    EXPECT_EQ(item->IsChecked(), playback_speeds[i] == 60) << i;
  }
  EXPECT_EQ(bar->FindItem(id_first_speed)->GetItemLabelText(), wxString::FromUTF8("¼× Speed"));
  EXPECT_TRUE(bar->FindItem(id_status_bar)->IsChecked());
  EXPECT_EQ(menu_label(id_new_seed), "&New Seed");
  EXPECT_TRUE(bar->FindItem(id_replay_one_shots)->IsCheckable());
  EXPECT_TRUE(bar->FindItem(id_replay_one_shots)->IsChecked());
  EXPECT_TRUE(canvas->document().player().replays_one_shots());
}

// New Seed replays another variation at once, and is an edit the Edit menu
// can take back.
TEST_F(Playback, NewSeedReplaysAVariationAndUndoes) {
  pause();
  // One step brings a particle to life, so that the empty list after New Seed shows the emitter
  // has started over.
  gui::send_menu(frame, id_step_frame);
  ASSERT_FALSE(canvas->document().emitter().particles.empty());
  const auto before = canvas->document().emitter().seed;
  gui::send_menu(frame, id_new_seed);
  EXPECT_TRUE(canvas->document().emitter().particles.empty());
  ASSERT_TRUE(canvas->document().emitter().seed.has_value());
  EXPECT_NE(canvas->document().emitter().seed, before);
  gui::pump(gui::milliseconds(50));
  EXPECT_EQ(menu_label(id_undo), "&Undo New Seed\tCtrl+Z");
  gui::send_menu(frame, id_undo);
  // `before` is an optional: if the emitter had no seed, undo must bring back having none, not
  // just some earlier number.
  EXPECT_EQ(canvas->document().emitter().seed, before);
}

TEST_F(Playback, PausedTwoFramesASecondApartAreIdentical) {
  gui::pump(gui::milliseconds(300));
  pause();
  gui::pump(gui::milliseconds(100));
  const std::int64_t paused_at = steps();
  const gui::rgb_frame first = gui::render_and_read_back(canvas);
  // Without this, two dark frames would pass as identical.
  ASSERT_GT(lit_samples(first), 100u);
  gui::pump(gui::milliseconds(1000));
  const gui::rgb_frame second = gui::render_and_read_back(canvas);
  EXPECT_EQ(steps(), paused_at);
  EXPECT_TRUE(same_frame(first, second));
}

TEST_F(Playback, PausedTheViewIsNotRedrawnWithoutCause) {
  pause();
  gui::pump(gui::milliseconds(200));
  int paints = 0, idles = 0;
  // Skip passes the event on to the view's own handler. Without it the counter would swallow the
  // paint it is meant to count.
  canvas->Bind(wxEVT_PAINT, [&](wxPaintEvent& e) { ++paints; e.Skip(); });
  canvas->Bind(wxEVT_IDLE, [&](wxIdleEvent& e) { ++idles; e.Skip(); });
  gui::pump(gui::milliseconds(1000));
  // Running, this would be about sixty of each; the status bar's timer and
  // the test loop's own start and stop bring a few idle events.
  EXPECT_LE(paints, 2);
  EXPECT_LE(idles, 10);
  // A command that changes the picture still shows at once.
  const int before = paints;
  gui::send_menu(frame, id_restart);
  EXPECT_TRUE(gui::pump_until([&] { return paints > before; }, gui::milliseconds(2000)));
}

TEST_F(Playback, RightArrowAndFullStopStepAPausedFrameOnce) {
  gui::pump(gui::milliseconds(200));
  pause();
  const gui::rgb_frame before = gui::render_and_read_back(canvas);
  const std::int64_t paused_at = steps();

  press(WXK_RIGHT);
  ASSERT_TRUE(gui::pump_until([&] { return steps() > paused_at; }));
  // Waits on after the step has been seen, so that a key handled twice would show as a second
  // step. Paused at step 12, for instance, the count must be 13 here and 14 after the full stop.
  gui::pump(gui::milliseconds(200));
  EXPECT_EQ(steps(), paused_at + 1);
  const gui::rgb_frame after = gui::render_and_read_back(canvas);
  EXPECT_FALSE(same_frame(before, after));

  press('.');
  ASSERT_TRUE(gui::pump_until([&] { return steps() > paused_at + 1; }));
  gui::pump(gui::milliseconds(200));
  EXPECT_EQ(steps(), paused_at + 2);
  EXPECT_TRUE(canvas->document().player().paused());
}

TEST_F(Playback, SpaceTogglesPauseAndTheMenuSaysWhichComesNext) {
  gui::pump(gui::milliseconds(100));
  press(WXK_SPACE);
  ASSERT_TRUE(gui::pump_until([&] { return canvas->document().player().paused(); }));
  EXPECT_EQ(menu_label(id_pause_resume), "&Resume\tSpace");
  const std::int64_t paused_at = steps();
  gui::pump(gui::milliseconds(300));
  EXPECT_EQ(steps(), paused_at);

  press(WXK_SPACE);
  ASSERT_TRUE(gui::pump_until([&] { return !canvas->document().player().paused(); }));
  EXPECT_EQ(menu_label(id_pause_resume), "&Pause\tSpace");
  // At 60 steps a second, more than five steps take about a tenth of a second, so this shows
  // steady running and not one stray step.
  EXPECT_TRUE(gui::pump_until([&] { return steps() > paused_at + 5; }));
}

TEST_F(Playback, RestartThenPauseGivesTheFramesOfAFreshStart) {
  // A fresh start, paused before its first step, stepped to step 40.
  gui::restart_app();
  frame = gui::main_frame();
  canvas = frame->canvas;
  // Sent before the harness is asked for the shown canvas, so that no step is taken while the
  // window comes up. The check for step 0 below depends on this order.
  gui::send_menu(frame, id_pause_resume);
  ASSERT_NE(gui::shown_canvas(), nullptr);
  ASSERT_EQ(steps(), 0);
  for (int i = 0; i < 40; ++i) gui::send_menu(frame, id_step_frame);
  ASSERT_EQ(steps(), 40);
  const gui::rgb_frame fresh = gui::render_and_read_back(canvas);
  ASSERT_GT(lit_samples(fresh), 100u);

  // Run on for a while, then restart with Ctrl+R and pause at once.
  gui::send_menu(frame, id_pause_resume);
  gui::pump(gui::milliseconds(500));
  press('R', wxMOD_CONTROL);
  // The count stood at 40 and has run on for half a second, so a value under 20 can only come
  // after the restart.
  ASSERT_TRUE(gui::pump_until([&] { return steps() < 20; }));
  gui::send_menu(frame, id_pause_resume);
  const std::int64_t at_pause = steps();
  // Stepping goes forward only, so the pause must fall at step 40 or before. Paused at step 7, for
  // example, the loop sends 33 single steps.
  ASSERT_LE(at_pause, 40);
  for (std::int64_t i = at_pause; i < 40; ++i) gui::send_menu(frame, id_step_frame);
  ASSERT_EQ(steps(), 40);
  // Equal pixels need the restart to replay the same random course as the fresh start, whatever
  // was drawn in between.
  EXPECT_TRUE(same_frame(gui::render_and_read_back(canvas), fresh));
}

TEST_F(Playback, StatusBarCarriesTheLiveCountAndTheState) {
  wxStatusBar* bar = frame->GetStatusBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->IsShown());
  gui::pump(gui::milliseconds(400));
  pause();
  // The status bar's own timer brings the figures, paused too.
  const std::string count = std::to_string(canvas->document().emitter().particles.size()) + " particles";
  // The expected text is fixed when the player is already paused, so the number of particles
  // cannot move on while the bar catches up.
  EXPECT_TRUE(gui::pump_until([&] { return bar->GetStatusText(0) == count; }))
      << bar->GetStatusText(0);
  EXPECT_TRUE(gui::pump_until([&] { return bar->GetStatusText(5) == wxString::FromUTF8("Paused (1×)"); }))
      << bar->GetStatusText(5);
  EXPECT_EQ(bar->GetStatusText(limit_status_field), "");
  EXPECT_TRUE(bar->GetStatusText(2).EndsWith(" steps/s"));
  EXPECT_TRUE(bar->GetStatusText(3).EndsWith(" frames/s"));
  EXPECT_TRUE(bar->GetStatusText(4).StartsWith("draw "));
  expect_status_fields_fit(*bar);

  // As narrow as the window goes (its menu bar holds it at about 260 pixels).
  frame->SetSize(wxSize(160, 300));
  gui::pump_until([&] { return bar->GetSize().x < 300; });
  for (int field = 0; field < playback_status_field_count; ++field) {
    wxRect room;
    ASSERT_TRUE(bar->GetFieldRect(field, room));
    // A field squeezed out of a narrow bar may have no width left, but its width must not go below
    // zero.
    EXPECT_GE(room.width, 0) << field;
  }
}

// At the particle limit the live particles may all have flown out of the
// view, which goes dark: a field of its own says why no particle is born,
// in full at the default size.
TEST_F(Playback, AtTheParticleLimitTheStatusBarSaysWhyInFull) {
  wxStatusBar* bar = frame->GetStatusBar();
  pause();
  // Paused, the view is not redrawn with all those particles.
  gui::set_up_live_emitter([&](standard_emitter& e) { e.particles.resize(max_live_particles); });
  // Called directly, so the text can be checked at once without waiting for the bar's timer.
  frame->UpdateStatusBar();
  EXPECT_EQ(bar->GetStatusText(0), "2097152 particles");
  const wxString note = bar->GetStatusText(limit_status_field);
  EXPECT_TRUE(note.Contains("limit")) << note;
  // Lets the new field widths settle before they are measured.
  gui::pump(gui::milliseconds(100));
  wxRect room;
  ASSERT_TRUE(bar->GetFieldRect(limit_status_field, room));
  EXPECT_GT(room.width, bar->GetTextExtent(note).x);
  expect_status_fields_fit(*bar);

  gui::set_up_live_emitter([&](standard_emitter& e) { e.particles.clear(); });
  frame->UpdateStatusBar();
  EXPECT_EQ(bar->GetStatusText(limit_status_field), "");
  ASSERT_TRUE(bar->GetFieldRect(limit_status_field, room));
  // With no note to show, the field shrinks to its two borders at most and leaves its room to the
  // others.
  EXPECT_LE(room.width, 2 * bar->GetBorderX());
}

TEST_F(Playback, StatusBarCanBeHiddenAndTheViewTakesItsPlace) {
  const wxSize with_bar = canvas->GetSize();
  gui::send_menu(frame, id_status_bar);  // a check item: the event says unchecked
  EXPECT_FALSE(frame->GetStatusBar()->IsShown());
  EXPECT_FALSE(frame->GetMenuBar()->FindItem(id_status_bar)->IsChecked());
  // The view grows when the window is next laid out, so the new height is waited for before it is
  // compared with the client area.
  EXPECT_TRUE(gui::pump_until([&] { return canvas->GetSize().y > with_bar.y; }));
  EXPECT_EQ(canvas->GetSize().y, frame->GetClientSize().y);
}

TEST_F(Playback, SpeedItemsChangeTheStepsPerSecond) {
  struct speed_case {
    int menu_id;
    int speed;
  };
  // The order matters, because slower and faster start from the speed left by the case before:
  // 240, down to 120, set to 15, still 15 as the list ends there, up to 30, then 60.
  const speed_case cases[] = {
      {id_first_speed + 4, 240}, {id_slower, 120}, {id_first_speed, 15}, {id_slower, 15},
      {id_faster, 30}, {id_first_speed + 2, 60},
  };
  for (const speed_case& c : cases) {
    SCOPED_TRACE(c.menu_id);
    gui::send_menu(frame, c.menu_id);
    EXPECT_EQ(canvas->document().player().speed(), c.speed);
    // Turns the speed back into its place in the menu: 120 is at index 3, so the fourth radio item
    // must be the checked one, also when slower or faster led there.
    const auto index = std::find(playback_speeds.begin(), playback_speeds.end(), c.speed) -
                       playback_speeds.begin();
    EXPECT_TRUE(frame->GetMenuBar()->FindItem(id_first_speed + int(index))->IsChecked());
  }
}

TEST_F(Playback, BackgroundColourFromTheColourDialogIsDrawnAndCaptured) {
  pause();
  // With no particles, the corner pixels read below can show nothing but the background.
  gui::set_up_live_emitter([&](standard_emitter& e) { e.particles.clear(); });
  wxColour offered;
  // The macro runs the command with a hook that answers the modal dialog, which would otherwise
  // wait for a user. The answer also stores the colour the dialog was opened with in `offered`.
  wxTEST_DIALOG(gui::send_menu(frame, id_background_colour),
                colour_dialog_answer(wxColour(200, 30, 60), offered));
  EXPECT_EQ(offered, *wxBLACK);  // the default, offered as the current colour
  const gui::rgb_frame shown = gui::render_and_read_back(canvas);
  ASSERT_GT(shown.width, 0);
  EXPECT_EQ(shown.at(0, 0)[0], 200);
  EXPECT_EQ(shown.at(0, 0)[1], 30);
  // Red and green are read at one corner and blue at the opposite one, so the colour has to reach
  // across the view.
  EXPECT_EQ(shown.at(shown.width - 1, shown.height - 1)[2], 60);

  scratch_folder folder;
  canvas->SaveScreenshot(folder.file("background.png"));
  const pixel_image saved = imagemagick::decode(folder.file("background.png"), 3);
  ASSERT_EQ(saved.width, shown.width);
  EXPECT_EQ(saved.pixels[0], 200);
  EXPECT_EQ(saved.pixels[1], 30);
  EXPECT_EQ(saved.pixels[2], 60);
}

TEST_F(Playback, SpeedBackgroundStatusBarReplayAndPlacementLastBetweenRuns) {
  // Each setting is moved off its starting value, such as 120 in place of 60, so that a run which
  // merely starts with the defaults fails below.
  gui::send_menu(frame, id_first_speed + 3);
  canvas->SetBackground(packed_color{10, 20, 30, 255});
  gui::send_menu(frame, id_status_bar);
  gui::send_menu(frame, id_replay_one_shots);  // a check item: the event says unchecked
  EXPECT_FALSE(canvas->document().player().replays_one_shots());
  frame->SetSize(120, 90, 700, 520);
  // The window takes its new place only as events are handled. Restarting sooner could keep the
  // old rectangle.
  ASSERT_TRUE(gui::pump_until([&] { return frame->GetRect() == wxRect(120, 90, 700, 520); }));

  gui::restart_app();
  frame = gui::main_frame();
  canvas = gui::shown_canvas();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->document().player().speed(), 120);
  EXPECT_TRUE(frame->GetMenuBar()->FindItem(id_first_speed + 3)->IsChecked());
  EXPECT_EQ(canvas->Background().g, 20);
  EXPECT_FALSE(frame->GetStatusBar()->IsShown());
  EXPECT_FALSE(frame->GetMenuBar()->FindItem(id_status_bar)->IsChecked());
  EXPECT_FALSE(canvas->document().player().replays_one_shots());
  EXPECT_FALSE(frame->GetMenuBar()->FindItem(id_replay_one_shots)->IsChecked());
  EXPECT_EQ(frame->GetRect(), wxRect(120, 90, 700, 520));
}

}  // namespace brismere
