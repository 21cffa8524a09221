// The handles in the running program: real mouse drags through the toolkit
// move the emitter and turn its force, each drag one edit that every editor
// follows; the handles show on the screen and in no picture the program
// saves.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/spinctrl.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "app/my_frame.h"
#include "brismere/runtime.h"
#include "engine/particle_look.h"
#include "commands/export_frames_command.h"
#include "dialogs/export_frames_dialog.h"
#include "dialogs/tweak_params_dialog.h"
#include "view/test_gl_canvas.h"
#include "tests/gui/file_dialog_answer.h"
#include "tests/gui/gui_harness.h"
#include "tools/gui_driver/pointer_drag.h"
#include "tests/images/test_images.h"

namespace brismere {

namespace {

// The brightness-weighted middle of what a frame shows, in its pixels
// (y up, as frames are read back).
struct centroid {
  double x = 0;
  double y = 0;
  double weight = 0;
};

centroid centroid_of(const gui::rgb_frame& frame) {
  centroid c;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const std::uint8_t* p = frame.at(x, y);
      const double w = double(p[0]) + p[1] + p[2];
      c.x += w * x;
      c.y += w * y;
      c.weight += w;
    }
  }
  if (c.weight > 0) {
    c.x /= c.weight;
    c.y /= c.weight;
  }
  return c;
}

// Pixels of `image` (top row first) brighter than black within `half`
// pixels of (x, y).
int lit_pixels_near(const wxImage& image, int x, int y, int half) {
  int lit = 0;
  for (int j = y - half; j <= y + half; ++j) {
    for (int i = x - half; i <= x + half; ++i) {
      if (i < 0 || j < 0 || i >= image.GetWidth() || j >= image.GetHeight()) continue;
      if (image.GetRed(i, j) + image.GetGreen(i, j) + image.GetBlue(i, j) > 0) ++lit;
    }
  }
  return lit;
}

int lit_pixels(const pixel_image& image) {
  int lit = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.pixel(x, y);
      for (int c = 0; c < image.channels; ++c) lit += p[c] != 0;
    }
  }
  return lit;
}

class export_dialog_answer : public wxExpectModalBase<ExportFramesDialog, export_dialog_answer> {
 public:
  explicit export_dialog_answer(std::string path) : path_(std::move(path)) {}

 protected:
  int OnInvoked(ExportFramesDialog* dialog) const override {
    dialog->path_field->ChangeValue(path_);
    dialog->frames_field->SetValue(1);
    return wxID_OK;
  }

 private:
  std::string path_;
};

// The lowest corner of each quad, as the editor draws it and as a game reads
// it from the runtime: the same particles give the same numbers, bit for bit.
struct low_corner {
  float x;
  float y;
  bool operator==(const low_corner& other) const { return x == other.x && y == other.y; }
};

std::vector<low_corner> editor_corners(const standard_emitter& emitter) {
  const particle_look look = look_of(emitter);
  std::vector<low_corner> corners;
  for (const particle& p : emitter.particles) {
    const drawn_quad quad = quad_of(p, look);
    corners.push_back({*std::min_element(quad.x, quad.x + 4), *std::min_element(quad.y, quad.y + 4)});
  }
  return corners;
}

std::vector<low_corner> runtime_corners(const brismere::instance& running) {
  std::vector<drawn_particle> drawn(running.particle_count());
  running.read_particles(drawn.data(), drawn.size());
  std::vector<low_corner> corners;
  for (const drawn_particle& d : drawn) {
    low_corner low{d.corners[0].x, d.corners[0].y};
    for (const point2& corner : d.corners) {
      low.x = std::min(low.x, corner.x);
      low.y = std::min(low.y, corner.y);
    }
    corners.push_back(low);
  }
  return corners;
}

class HandlesTest : public testing::Test {
 protected:
  void SetUp() override {
    canvas = gui::shown_canvas();
    ASSERT_NE(canvas, nullptr);
    // A 640x480 view shows the 8x6 scene exactly: 80 pixels are one unit, so
    // a drag lands on a place the file keeps to the bit.
    ASSERT_TRUE(gui::resize_view(wxSize(640, 480)));
    frame = gui::main_frame();
    session = &frame->document.session();
    ASSERT_TRUE(canvas->HandlesShown());
    if (!canvas->document().player().paused()) gui::send_menu(frame, id_pause_resume);
  }

  // A slow, forceless effect whose particles stay well inside the view
  // wherever the drags below take the emitter.
  static void set_up_small_cloud() {
    gui::set_up_live_emitter([](standard_emitter& e) {
      e.g = 0;
      e.speed = 0.01f;
      e.emit_rate = 20;
    });
  }

  // The same steps from a fresh start, read back as the view draws them.
  gui::rgb_frame replayed_frame() {
    canvas->document().restart(frame_loop_now());
    for (int i = 0; i < 30; ++i) canvas->document().step_once(frame_loop_now());
    return gui::render_and_read_back(canvas);
  }

  // View units a pixel across and a pixel up, as the view maps the mouse.
  view_point units_per_pixel() const {
    const view_point origin = canvas->ViewPointAt(wxPoint(0, 0));
    return {canvas->ViewPointAt(wxPoint(1, 0)).x - origin.x,
            origin.y - canvas->ViewPointAt(wxPoint(0, 1)).y};
  }

  // The window's pixel over view point (x, y).
  wxPoint pixel_of(double x, double y) const {
    const view_point origin = canvas->ViewPointAt(wxPoint(0, 0));
    const view_point unit = units_per_pixel();
    return wxPoint(int(std::lround((x - origin.x) / unit.x)),
                   int(std::lround((origin.y - y) / unit.y)));
  }

  // How far in view units a drag by `moved` pixels takes what it holds.
  view_point dragged(wxPoint moved) const {
    const view_point unit = units_per_pixel();
    return {moved.x * unit.x, -moved.y * unit.y};
  }

  // A user's drag with `button` from `from` to `to` (the view's pixels), in
  // small moves, through the toolkit's own mouse events.
  void drag(wxPoint from, wxPoint to, int button = wxMOUSE_BTN_LEFT) {
    gui::drag_with_pointer(canvas, from, to, button, 8);
  }

  // The emitter stands at `place`, moved there by one edit since there were
  // `edits`.
  void expect_one_move_of_the_emitter_to(view_point place, std::size_t edits) const {
    const standard_emitter& emitter = canvas->document().emitter();
    EXPECT_NEAR(emitter.position.x, place.x, 1e-5);
    EXPECT_NEAR(emitter.position.y, place.y, 1e-5);
    EXPECT_EQ(session->history().undo_count(), edits + 1);
    EXPECT_EQ(session->history().undo_name(), "Move Emitter");
  }

  std::string title() const { return frame->GetTitle().utf8_string(); }

  TestGLCanvas* canvas = nullptr;
  MyFrame* frame = nullptr;
  edit_session* session = nullptr;
  scratch_folder folder;
};

}  // namespace

// The picture moves by what the cross was dragged, in view units as the view
// maps the mouse (80 pixels across are one unit in the 640-pixel view). The
// drag is one edit named after it, marks the title and undoes at once;
// the exported file keeps the place and imports to the same picture.
TEST_F(HandlesTest, DraggingTheCrossMovesThePictureByTheDraggedDistance) {
  set_up_small_cloud();
  const std::string file = folder.file("cloud.spe");
  run_file_command(id_export_particle_info, file);
  ASSERT_EQ(title(), "cloud.spe \u2014 Brismere");
  const centroid before = centroid_of(replayed_frame());
  ASSERT_GT(before.weight, 0);
  const std::size_t edits = session->history().undo_count();

  // Taken a pixel off its middle: the cross keeps its distance from the mouse.
  const wxPoint grab = pixel_of(0, 0) + wxPoint(1, 1);
  const wxPoint moved(80, -40);
  drag(grab, grab + moved);
  const view_point expected = dragged(moved);
  expect_one_move_of_the_emitter_to(expected, edits);
  const standard_emitter& emitter = canvas->document().emitter();
  EXPECT_EQ(title(), "*cloud.spe \u2014 Brismere");

  const gui::rgb_frame moved_frame = replayed_frame();
  const centroid after = centroid_of(moved_frame);
  // Frames are read bottom row first: up is up.
  const view_point unit = units_per_pixel();
  EXPECT_NEAR((after.x - before.x) * unit.x, expected.x, 0.5 * unit.x);
  EXPECT_NEAR((after.y - before.y) * unit.y, expected.y, 0.5 * unit.y);

  run_file_command(id_export_particle_info, file);
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  std::ostringstream position;
  position << "position_x: " << emitter.position.x << "\nposition_y: " << emitter.position.y
           << "\n";
  EXPECT_NE(text.str().find(position.str()), std::string::npos) << text.str();

  ASSERT_TRUE(session->undo());
  EXPECT_EQ(emitter.position.x, 0.0f);
  ASSERT_TRUE(frame->ImportEmitterFile(file));
  const gui::rgb_frame imported = replayed_frame();
  EXPECT_EQ(imported.pixels, moved_frame.pixels);
}

// A press on the cross right after a click on it is a double click to the
// toolkit (both presses reach the X server within its double-click time);
// it takes the cross all the same, as a user who clicks and then drags at
// once expects, and the click alone changed nothing.
TEST_F(HandlesTest, ADragRightAfterAClickOnTheCrossMovesIt) {
  int double_clicks = 0;
  const auto count = [&double_clicks](wxMouseEvent& event) {
    event.Skip();
    ++double_clicks;
  };
  canvas->Bind(wxEVT_LEFT_DCLICK, count);
  const std::size_t edits = session->history().undo_count();
  const wxPoint cross = pixel_of(0, 0);
  gui::click_with_pointer(canvas, cross, wxMOUSE_BTN_LEFT);
  const wxPoint moved(80, -40);
  drag(cross, cross + moved);
  canvas->Unbind(wxEVT_LEFT_DCLICK, count);

  ASSERT_EQ(double_clicks, 1);
  expect_one_move_of_the_emitter_to(dragged(moved), edits);
}

// The arrow's tip dragged to two units straight up from the emitter turns the
// force upward (270 degrees: it pushes away from its direction) at twice the
// default strength, and the open parameter editor shows it.
TEST_F(HandlesTest, DraggingTheArrowTurnsTheForceAndTheOpenEditorFollows) {
  gui::send_menu(frame, id_change_parameters);
  TweakParamsDialog* params = gui::newest_window_of_type<TweakParamsDialog>();
  ASSERT_NE(params, nullptr);
  frame->Raise();
  gui::pump(gui::milliseconds(100));
  const std::size_t edits = session->history().undo_count();

  // The default force's tip is one unit to the right of the emitter.
  drag(pixel_of(1, 0), pixel_of(0, 2));
  const standard_emitter& emitter = canvas->document().emitter();
  EXPECT_NEAR(emitter.dir, 3 * M_PI / 2, 0.02);
  EXPECT_NEAR(emitter.g, 0.1, 0.002);
  EXPECT_EQ(session->history().undo_count(), edits + 1);
  EXPECT_EQ(session->history().undo_name(), "Change Force");
  // The editor shows two decimals.
  EXPECT_NEAR(std::stod(params->direction_ctrl->GetValue().ToStdString()),
              emitter.dir * 180 / M_PI, 0.005);
  EXPECT_NEAR(std::stod(params->force_ctrl->GetValue().ToStdString()), emitter.g, 0.005);
}

// The right button is kept for later: a right drag over the cross changes
// nothing. With the handles hidden a left drag changes nothing either.
TEST_F(HandlesTest, RightDragsAndHiddenHandlesChangeNothing) {
  const std::size_t edits = session->history().undo_count();
  drag(pixel_of(0, 0), pixel_of(1, 1), wxMOUSE_BTN_RIGHT);
  EXPECT_EQ(session->history().undo_count(), edits);

  wxMenuItem* item = frame->GetMenuBar()->FindItem(id_handles);
  ASSERT_TRUE(item->IsChecked());
  item->Check(false);
  wxCommandEvent uncheck(wxEVT_MENU, id_handles);
  uncheck.SetInt(0);
  frame->ProcessWindowEvent(uncheck);
  EXPECT_FALSE(canvas->HandlesShown());
  EXPECT_FALSE(frame->CurrentSettings().handles_shown);
  drag(pixel_of(0, 0), pixel_of(1, 1));
  EXPECT_EQ(session->history().undo_count(), edits);
  EXPECT_EQ(canvas->document().emitter().position.x, 0.0f);
}

// With no particle at all the view shows the handles alone; Print Screen
// and an exported frame show nothing but the background.
TEST_F(HandlesTest, TheScreenShowsTheHandlesAndNoSavedPictureDoes) {
  gui::set_up_live_emitter([](standard_emitter& e) {
    e.emit_rate = 0;
    e.particles.clear();
  });
  canvas->Refresh(false);
  gui::pump(gui::milliseconds(200));
  const wxPoint middle = pixel_of(0, 0);
  const wxImage shown = gui::screen_pixels(canvas);
  ASSERT_TRUE(shown.IsOk());
  EXPECT_GT(lit_pixels_near(shown, middle.x, middle.y, 8), 10);
  const wxPoint force_tip = pixel_of(1, 0);
  EXPECT_GT(lit_pixels_near(shown, force_tip.x, force_tip.y, 4), 3);

  const std::string screenshot = folder.file("shot.png");
  run_file_command(id_print_screen, screenshot);
  EXPECT_EQ(lit_pixels(imagemagick::decode(screenshot, 3)), 0);

  const std::string sheet = folder.file("sheet.png");
  wxTEST_DIALOG(gui::send_menu(frame, id_export_frames), export_dialog_answer(sheet));
  ASSERT_TRUE(gui::pump_until(
      [] { return gui::newest_window_of_type<FrameExportProgress>() == nullptr; },
      gui::milliseconds(30000)));
  EXPECT_TRUE(gui::shown_messages().empty()) << gui::shown_messages().front();
  EXPECT_EQ(lit_pixels(imagemagick::decode(sheet, 3)), 0);
}

// R starts a recording, the cross dragged through the toolkit is taken once
// a step, letting go ends it as one edit; the path is drawn as a line, and
// the effect replays it, as the exported file does in the runtime, to the
// same particles bit for bit.
TEST_F(HandlesTest, ARecordedDragReplaysTheSameInTheViewAndInTheRuntime) {
  set_up_small_cloud();
  gui::send_menu(frame, id_pause_resume);
  ASSERT_FALSE(canvas->document().player().paused());
  const std::size_t edits = session->history().undo_count();

  gui::send_menu(frame, id_record_path);
  ASSERT_TRUE(canvas->document().recording());
  const wxPoint start = pixel_of(0, 0);
  const wxPoint moved(120, -60);
  drag(start, start + moved);
  EXPECT_FALSE(canvas->document().recording());
  EXPECT_EQ(session->history().undo_count(), edits + 1);
  EXPECT_EQ(session->history().undo_name(), "Record Path");
  const emitter_path& path = canvas->document().emitter().path;
  ASSERT_GT(path.size(), 5u);
  // The path ends where the drag did.
  EXPECT_NEAR(path.back().x, dragged(moved).x, 1e-5);
  EXPECT_NEAR(path.back().y, dragged(moved).y, 1e-5);

  gui::send_menu(frame, id_pause_resume);
  const int steps = int(path.size()) + 7;
  canvas->document().restart(frame_loop_now());
  for (int i = 0; i < steps; ++i) canvas->document().step_once(frame_loop_now());
  const std::vector<low_corner> in_editor = editor_corners(canvas->document().emitter());

  const std::string file = folder.file("trail.spe");
  run_file_command(id_export_particle_info, file);
  brismere::instance running(brismere::effect::from_file(file));
  for (int i = 0; i < steps; ++i) running.step();
  EXPECT_EQ(runtime_corners(running), in_editor);

  // Shown as a line from the cross to where the drag ended.
  gui::set_up_live_emitter([](standard_emitter& e) {
    e.emit_rate = 0;
    e.particles.clear();
  });
  canvas->Refresh(false);
  gui::pump(gui::milliseconds(200));
  const wxImage shown = gui::screen_pixels(canvas);
  const wxPoint along = start + wxPoint(moved.x / 2, moved.y / 2);
  EXPECT_GT(lit_pixels_near(shown, along.x, along.y, 3), 0);

  gui::send_menu(frame, id_clear_path);
  EXPECT_TRUE(canvas->document().emitter().path.empty());
  EXPECT_EQ(session->history().undo_name(), "Clear Path");
}

}  // namespace brismere
