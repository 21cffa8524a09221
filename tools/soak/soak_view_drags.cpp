#include "tools/soak/soak_view_drags.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

#include <wx/display.h>
#include <wx/menu.h>

#include "app/my_frame.h"
#include "document/edit_session.h"
#include "engine/emitter_settings.h"
#include "handles/handle_layout.h"
#include "menus/main_menu.h"
#include "tools/gui_driver/event_loop.h"
#include "tools/gui_driver/main_window.h"
#include "tools/gui_driver/pointer_drag.h"
#include "tools/gui_driver/toolkit_events.h"
#include "tools/soak/soak_failure.h"
#include "tools/soak/soak_random.h"
#include "view/handle_mouse.h"
#include "view/test_gl_canvas.h"

namespace brismere {

namespace {

constexpr double full_turn = 6.283185307179586;
// The relative step of what a drag keeps: a setting is kept as a saved file
// holds it (six significant digits, half a unit in the last off at most),
// and as a float, however exactly the drag itself is worked out.
constexpr double kept_step = 5e-6 + std::numeric_limits<float>::epsilon();

// A handle the pointer can take, as the user sees it and the Edit menu
// names its drag.
struct draggable {
  const char* name;
  const char* edit;
  view_point handle_layout::*place;
};

constexpr draggable handles[] = {
    {"the emitter's cross", "Move Emitter", &handle_layout::emitter},
    {"the force arrow's head", "Change Force", &handle_layout::force_tip},
    {"the launch cone's tip", "Change Launch Direction", &handle_layout::launch_tip},
};

std::string pixel_text(wxPoint p) {
  return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

std::string units_text(view_point p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.4g,%.4g)", p.x, p.y);
  return text;
}

view_point operator+(view_point a, view_point b) { return {a.x + b.x, a.y + b.y}; }
view_point operator-(view_point a, view_point b) { return {a.x - b.x, a.y - b.y}; }
double length(view_point p) { return std::hypot(p.x, p.y); }

// The view as the pointer meets it: which of its pixels are on the screen,
// and where a view point lies in its pixels, through the view's own mapping
// of the mouse.
class view_on_screen {
 public:
  explicit view_on_screen(const TestGLCanvas& canvas) : canvas_(canvas) {
    origin_ = canvas.ViewPointAt(wxPoint(0, 0));
    unit_ = {canvas.ViewPointAt(wxPoint(1, 0)).x - origin_.x,
             origin_.y - canvas.ViewPointAt(wxPoint(0, 1)).y};
    const wxRect screen = wxDisplay(0u).GetGeometry();
    shown_ = wxRect(canvas.GetClientSize())
                 .Intersect(wxRect(canvas.ScreenToClient(screen.GetTopLeft()), screen.GetSize()));
  }

  const wxRect& shown() const { return shown_; }

  view_point at(wxPoint pixel) const { return canvas_.ViewPointAt(pixel); }

  // Where `place` is in the view's pixels, not rounded: not a number for a
  // place the mapping cannot reach.
  view_point pixel_place(view_point place) const {
    return {(place.x - origin_.x) / unit_.x, (origin_.y - place.y) / unit_.y};
  }

  // The pixel nearest to `place`, when it is on the screen.
  std::optional<wxPoint> pixel_of(view_point place) const {
    const view_point p = pixel_place(place);
    const double x = std::round(p.x);
    const double y = std::round(p.y);
    if (!(x >= shown_.GetLeft() && x <= shown_.GetRight() && y >= shown_.GetTop() &&
          y <= shown_.GetBottom())) {
      return std::nullopt;
    }
    return wxPoint(int(x), int(y));
  }

  // Whether `place` is within `pixels` of `pixel`; a place that is not a
  // number is near nothing.
  bool near(view_point place, wxPoint pixel, double pixels) const {
    const view_point p = pixel_place(place);
    return std::hypot(p.x - pixel.x, p.y - pixel.y) <= pixels;
  }

  wxPoint random_pixel(std::mt19937_64& random) const {
    return wxPoint(uniform(random, shown_.GetLeft(), shown_.GetRight()),
                   uniform(random, shown_.GetTop(), shown_.GetBottom()));
  }

 private:
  const TestGLCanvas& canvas_;
  view_point origin_;
  view_point unit_;
  wxRect shown_;
};

// What the view received of the pointer during a drag, so that the soak
// knows the drag reached the view where it meant to, and when it is over.
class pointer_witness {
 public:
  explicit pointer_witness(TestGLCanvas& canvas) : canvas_(canvas) {
    for (const auto* press : press_types()) canvas_.Bind(*press, &pointer_witness::OnPress, this);
    for (const auto* release : release_types()) {
      canvas_.Bind(*release, &pointer_witness::OnRelease, this);
    }
  }
  ~pointer_witness() {
    for (const auto* press : press_types()) canvas_.Unbind(*press, &pointer_witness::OnPress, this);
    for (const auto* release : release_types()) {
      canvas_.Unbind(*release, &pointer_witness::OnRelease, this);
    }
  }

  // Where each press (a double click's second included) met the view.
  std::vector<wxPoint> presses;
  int releases = 0;

 private:
  using mouse_event_type = const wxEventTypeTag<wxMouseEvent>*;
  static std::array<mouse_event_type, 4> press_types() {
    return {&wxEVT_LEFT_DOWN, &wxEVT_LEFT_DCLICK, &wxEVT_RIGHT_DOWN, &wxEVT_RIGHT_DCLICK};
  }
  static std::array<mouse_event_type, 2> release_types() {
    return {&wxEVT_LEFT_UP, &wxEVT_RIGHT_UP};
  }

  void OnPress(wxMouseEvent& event) {
    event.Skip();
    presses.push_back(event.GetPosition());
  }
  void OnRelease(wxMouseEvent& event) {
    event.Skip();
    ++releases;
  }

  TestGLCanvas& canvas_;
};

// What the Edit menu offers to undo now ("Undo Move Emitter").
std::string undo_item_label(MyFrame& frame) {
  wxMenuItem* item = frame.GetMenuBar() ? frame.GetMenuBar()->FindItem(id_undo) : nullptr;
  return item ? item->GetItemLabelText().utf8_string() : "";
}

// The settings the drag of `handle` by `moved` view units should give, from
// `before`: those of `after` where they agree with the handle's new place
// within what keeping them as floats rounds away, otherwise a reason.
// The drag keeps the handle's distance from the pointer that took it, so
// the handle moves by exactly the distance between the pixels pressed and
// released at: where in its pixel the press met the handle rounds nothing.
std::optional<emitter_settings> expected_after(const draggable& handle,
                                               const emitter_settings& before,
                                               const emitter_settings& after, view_point moved,
                                               double pointer_size, std::string& why) {
  const handle_layout was = layout_of(before);
  const view_point target = was.*handle.place + moved;
  const view_point emitter = was.emitter;
  emitter_settings expected = before;
  if (handle.place == &handle_layout::emitter) {
    // Worked out in doubles, kept as a file holds it: at most a step of the
    // largest figure it was made from.
    const double tolerance = kept_step * (length(target) + length(emitter) + pointer_size);
    const view_point now{after.position.x, after.position.y};
    if (!(length(now - target) <= tolerance)) {
      why = "the emitter is at " + units_text(now) + ", not at " + units_text(target);
      return std::nullopt;
    }
    expected.position.x = after.position.x;
    expected.position.y = after.position.y;
  } else if (handle.place == &handle_layout::force_tip) {
    // The arrow is kept as a float strength and a float angle: each
    // step of the arrow's length across, and of its places.
    const double arrow = length(target - emitter);
    const double tolerance = 8 * kept_step * (arrow + length(emitter) + pointer_size);
    const view_point now = layout_of(after).force_tip;
    if (!(length(now - target) <= tolerance)) {
      why = "the force arrow's head is at " + units_text(now) + ", not at " + units_text(target);
      return std::nullopt;
    }
    expected.dir = after.dir;
    expected.g = after.g;
  } else {
    // The way from the emitter to where the tip went; a tip dropped on the
    // emitter itself has none, and the cone keeps its own.
    const view_point way = target - emitter;
    if (way.x != 0 || way.y != 0) {
      const double wanted = std::atan2(way.y, way.x);
      const double tolerance =
          8 * kept_step * (1 + (length(emitter) + pointer_size) / length(way));
      const double off = std::remainder(double(after.launch_dir) - wanted, full_turn);
      if (!(std::abs(off) <= tolerance)) {
        why = "the launch direction is " + std::to_string(after.launch_dir) + ", not " +
              std::to_string(wanted) + " (mod a full turn)";
        return std::nullopt;
      }
      expected.launch_dir = after.launch_dir;
    }
  }
  return expected;
}

// After a drag that must change nothing.
void check_nothing_changed(const std::string& drag, const edit_session& session,
                           const emitter_settings& before, std::size_t edits_before) {
  if (!same_settings(session.settings(), before)) {
    throw soak_failure(drag + " changed the settings");
  }
  if (session.history().undo_count() != edits_before) {
    throw soak_failure(drag + " left an edit to undo: \"" + session.history().undo_name() + "\"");
  }
}

// Undo through the Edit menu puts back `before` bit for bit; half the time
// redo then brings back `after`, so that later actions meet moved handles.
std::string undo_and_maybe_redo(const std::string& drag, MyFrame& frame,
                                const emitter_settings& before, const emitter_settings& after,
                                std::mt19937_64& random) {
  const edit_session& session = frame.document.session();
  gui::send_menu(&frame, id_undo);
  if (!same_settings(session.settings(), before)) {
    throw soak_failure(drag + ": undo did not put every setting back as it was");
  }
  if (uniform(random, 0, 1) == 0) return "; undone";
  gui::send_menu(&frame, id_redo);
  if (!same_settings(session.settings(), after)) {
    throw soak_failure(drag + ": redo did not bring the drag back");
  }
  return "; undone, redone";
}

// After a left drag that took `handle` (no recording going on): one edit,
// named in the menu, that put the handle where the pointer went.
std::string check_handle_drag(const std::string& drag, const draggable& handle, MyFrame& frame,
                              const emitter_settings& before, std::size_t edits_before,
                              view_point moved, double pointer_size, std::mt19937_64& random) {
  const edit_session& session = frame.document.session();
  const emitter_settings after = session.settings();
  std::string why;
  const std::optional<emitter_settings> expected =
      expected_after(handle, before, after, moved, pointer_size, why);
  if (!expected) throw soak_failure(drag + ": " + why);
  if (!same_settings(*expected, after)) {
    throw soak_failure(drag + " changed more than " + handle.name + " stands for");
  }
  if (same_settings(after, before)) {
    // A drag back to where the handle was changes nothing, and is no edit.
    check_nothing_changed(drag, session, before, edits_before);
    return ": nothing to change";
  }
  const std::size_t edits = std::min(edits_before + 1, edit_session::default_history_limit);
  if (session.history().undo_count() != edits || session.history().redo_count() != 0) {
    throw soak_failure(drag + " made " + std::to_string(session.history().undo_count()) +
                       " edits to undo from " + std::to_string(edits_before) + ", not one more");
  }
  const std::string label = undo_item_label(frame);
  if (label != std::string("Undo ") + handle.edit) {
    throw soak_failure(drag + ": the Edit menu offers \"" + label + "\", not \"Undo " +
                       handle.edit + "\"");
  }
  return ": \"" + label + "\", moved by " + units_text(moved) + " view units" +
         undo_and_maybe_redo(drag, frame, before, after, random);
}

// After a drag of the cross while a path is recorded: letting go ends the
// recording, and what it took is at most one edit, "Record Path".
std::string check_recorded_drag(const std::string& drag, MyFrame& frame,
                                const emitter_settings& before, std::size_t edits_before,
                                std::mt19937_64& random) {
  if (frame.document.recording()) throw soak_failure(drag + " did not end the recording");
  const edit_session& session = frame.document.session();
  const emitter_settings after = session.settings();
  if (same_settings(after, before)) {
    check_nothing_changed(drag, session, before, edits_before);
    return ": the recording ended with no path";
  }
  const std::string label = undo_item_label(frame);
  if (label != "Undo Record Path" ||
      session.history().undo_count() !=
          std::min(edits_before + 1, edit_session::default_history_limit)) {
    throw soak_failure(drag + " ended the recording as \"" + label +
                       "\", not one \"Undo Record Path\"");
  }
  return ": \"" + label + "\"" + undo_and_maybe_redo(drag, frame, before, after, random);
}

}  // namespace

std::string drag_in_view(std::mt19937_64& random) {
  MyFrame* frame = gui::main_frame();
  TestGLCanvas* canvas = frame ? frame->canvas : nullptr;
  if (!canvas || !canvas->IsShownOnScreen()) return "view drag: no view on the screen";
  // Dialogs the run left open may lie over the view.
  frame->Raise();
  gui::pump(gui::milliseconds(30));
  const view_on_screen view(*canvas);
  if (view.shown().IsEmpty()) return "view drag: the view is off the screen";

  // 0-2: a left drag of that handle, 3: a right drag from a handle, 4: a left
  // drag from an empty place.
  const int kind = std::array{0, 0, 0, 1, 1, 2, 2, 3, 4}[std::size_t(uniform(random, 0, 8))];
  const handle_layout layout = canvas->HandleLayout();
  const double reach = handle_mouse::reach_pixels;
  const draggable* taken = nullptr;
  wxPoint from;
  std::string what;
  if (kind <= 3) {
    const draggable& handle = handles[kind < 3 ? kind : uniform(random, 0, 2)];
    const std::optional<wxPoint> pixel = view.pixel_of(layout.*handle.place);
    what = std::string(kind < 3 ? "drag " : "right-drag ") + handle.name;
    if (!pixel) return what + ": off the view";
    from = *pixel;
    // A tip within reach of another handle is not the one the press takes:
    // the cross goes first, then the nearest; clear of the others by reach
    // and the press's rounding to a pixel, it is this one.
    for (const draggable& other : handles) {
      if (&handle != &handles[0] && &other != &handle &&
          view.near(layout.*other.place, from, reach + 1)) {
        return what + ": it lies on " + other.name;
      }
    }
    if (kind < 3) taken = &handle;
  } else {
    what = "drag from an empty place";
    bool found = false;
    for (int attempt = 0; attempt < 20 && !found; ++attempt) {
      from = view.random_pixel(random);
      found = std::none_of(std::begin(handles), std::end(handles), [&](const draggable& h) {
        return view.near(layout.*h.place, from, reach + 1);
      });
    }
    if (!found) return what + ": none found";
  }
  // Now and then a click that does not move, else anywhere in the view.
  const wxPoint to = uniform(random, 0, 7) == 0 ? from : view.random_pixel(random);
  const int moves = uniform(random, 1, 6);
  const bool shown = canvas->HandlesShown();
  const bool recording = frame->document.recording();
  // Now and then a click just before, which makes the drag's press the
  // second of a double click; not while recording, where the click alone
  // would end the recording.
  const bool clicked_first = uniform(random, 0, 5) == 0 && !recording;
  const int button = kind == 3 ? wxMOUSE_BTN_RIGHT : wxMOUSE_BTN_LEFT;
  const std::string drag = what + " from " + pixel_text(from) + " to " + pixel_text(to) + " in " +
                           std::to_string(moves) + " moves" +
                           (clicked_first ? " after a click" : "") +
                           (shown ? "" : " (handles hidden)") + (recording ? " (recording)" : "");

  edit_session& session = frame->document.session();
  const emitter_settings before = session.settings();
  const std::size_t edits_before = session.history().undo_count();
  {
    pointer_witness witness(*canvas);
    if (clicked_first) gui::click_with_pointer(canvas, from, button);
    gui::drag_with_pointer(canvas, from, to, button, moves);
    const int presses = clicked_first ? 2 : 1;
    gui::pump_until([&] { return gui::main_frame() != frame || witness.releases == presses; },
                    std::chrono::seconds(5));
    if (gui::main_frame() != frame) return drag + ": the editor closed meanwhile";
    if (int(witness.presses.size()) != presses || witness.releases != presses) {
      throw soak_failure(drag + ": the view got " + std::to_string(witness.presses.size()) +
                         " presses and " + std::to_string(witness.releases) + " releases");
    }
    for (const wxPoint& pressed : witness.presses) {
      if (pressed != from) {
        throw soak_failure(drag + ": the view got a press at " + pixel_text(pressed));
      }
    }
  }
  if (!taken || !shown) {
    check_nothing_changed(drag, session, before, edits_before);
    return drag + ": nothing changed";
  }
  if (recording && taken == &handles[0]) {
    return drag + check_recorded_drag(drag, *frame, before, edits_before, random);
  }
  // A click that does not move a handle leaves it as it was.
  if (to == from) {
    check_nothing_changed(drag, session, before, edits_before);
    return drag + ": nothing changed";
  }
  const view_point moved = view.at(to) - view.at(from);
  const double pointer_size = length(view.at(from)) + length(view.at(to));
  return drag +
         check_handle_drag(drag, *taken, *frame, before, edits_before, moved, pointer_size, random);
}

}  // namespace brismere
