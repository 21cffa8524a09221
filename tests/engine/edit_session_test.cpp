/*
 * Checks that edits of a running emitter's settings can be undone and redone while its particles
 * carry on. The fixture gives each session test one emitter, already stepped, an edit_session
 * working on that same object, and a counter raised by each change notice. Tests make edits
 * through the session, then compare snapshots of its settings, its history and the counter. The
 * last test leaves the session out and tries the functions that take, compare and apply settings,
 * one field at a time.
 */
#include "engine/edit_session.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/default_emitter.h"
#include "engine/image_open_failed.h"
#include "tests/engine/counting_texture_loader.h"

namespace brismere {

namespace {

// Shared by the bitmap edit, which needs it to load, and the failure test, which makes the loader
// miss it.
const char other_texture[] = "particle_images\\ring.rgb";

// Chosen when T has no member called particles: the decltype below then fails to form, which
// removes that specialization instead of stopping the build.
template <class T, class = void>
struct has_particles : std::false_type {};
template <class T>
struct has_particles<T, std::void_t<decltype(std::declval<T>().particles)>> : std::true_type {};

// A history entry must cost memory in proportion to the settings, never to
// the particles: neither the value kept per edit nor its emitter part may
// hold any.
static_assert(has_particles<standard_emitter>::value);
// The assertion above shows that the trait does find the member. Without it, renaming particles
// would let this one and the next pass while checking nothing.
static_assert(!has_particles<emitter_settings>::value);
static_assert(!has_particles<editor_settings>::value);

bool same(const editor_settings& a, const editor_settings& b) {
  return a.zoom == b.zoom && same_settings(a.emitter, b.emitter);
}

// A fresh copy on each call, so the three helpers below start from the default map and not from
// the emitter's current one. The point-changing edit therefore also drops the point added before
// it.
std::vector<color_point> default_points() { return default_color_map().copy_points(); }

color_map with_point_added() {
  std::vector<color_point> points = default_points();
  points.push_back({0.5f, {0, 255, 0, 255}});
  return color_map(points);
}

color_map with_point_changed() {
  std::vector<color_point> points = default_points();
  // Needs at least two default points, as the index is unchecked.
  points[1].color = {10, 20, 30, 40};
  return color_map(points);
}

color_map with_point_deleted() {
  std::vector<color_point> points = default_points();
  points.erase(points.begin());
  return color_map(points);
}

standard_emitter imported_emitter() {
  standard_emitter read = make_untextured_default_emitter();
  read.dir = 0.25f;
  read.g = 0.125f;
  read.emit_rate = 9;
  read.texture_file = "particle_images\\spark.rgb";
  read.texture_id = 42;
  return read;
}

// One kind of edit the user can make, as the editors make it: a change of
// the emitter, or a zoom choice.
struct edit_case {
  const char* name;
  std::function<void(standard_emitter&)> change;
  // Below zero means the case changes the emitter; zero or more is the zoom to choose.
  int zoom = -1;

  // The zoom is tested first because a zoom case has an empty change function, which would throw
  // if called.
  void make(edit_session& session) const {
    if (zoom >= 0) {
      session.choose_zoom(name, zoom);
    } else {
      session.edit(name, change);
    }
  }
};

// The cases run in this order on one session, each on top of the last, so each must differ from
// the state left by those before it. The names are compared with the undo and redo names.
const edit_case every_kind_of_edit[] = {
    {"Change Lifespan", [](standard_emitter& e) { e.lifespan = 30; }},
    {"Change Direction", [](standard_emitter& e) { e.dir = 1.5707964f; }},
    {"Change Emit Rate", [](standard_emitter& e) { e.emit_rate = 7; }},
    {"Change Speed", [](standard_emitter& e) { e.speed = 2.5f; }},
    {"Change Force", [](standard_emitter& e) { e.g = -0.125f; }},
    {"Add Color Point", [](standard_emitter& e) { e.color_fun = with_point_added(); }},
    {"Change Color Point", [](standard_emitter& e) { e.color_fun = with_point_changed(); }},
    {"Delete Color Point", [](standard_emitter& e) { e.color_fun = with_point_deleted(); }},
    {"Change Bitmap", [](standard_emitter& e) { e.set_texture(other_texture); }},
    {"Change Perspective Matrix", nullptr, 1},
    {"Import Particle Info", [](standard_emitter& e) { e = imported_emitter(); }},
};

class EditSessionTest : public testing::Test {
 protected:
  void SetUp() override {
    // Particles alive, as in the running program.
    for (int i = 0; i < 10; ++i) emitter.step();
  }

  // Order matters here: the session is built on the emitter and the subscription on the session
  // and the counter. Destruction runs backwards, so the listener goes before what it uses.
  installed_texture_loader installed;
  standard_emitter emitter = make_default_emitter();
  edit_session session{emitter};
  int told = 0;
  change_signal::subscription listening = session.on_change([this] { ++told; });
};

// The particles as they are, to see that undo and redo leave them alone.
std::vector<float> particle_xs(const standard_emitter& e) {
  // Taken in storage order, so comparing two lists also shows a particle lost, added or moved to
  // another index.
  std::vector<float> xs;
  for (const particle& p : e.particles) xs.push_back(p.position.x);
  return xs;
}

}  // namespace

// Each case is undone and then redone, so its edit stays in place and the history grows by one
// entry per case. The notices count up by one each for the edit, the undo and the redo.
TEST_F(EditSessionTest, EveryKindOfEditIsUndoneAndRedoneLeavingTheParticlesToGoOn) {
  for (const edit_case& c : every_kind_of_edit) {
    SCOPED_TRACE(c.name);
    const editor_settings before = session.settings();
    const int told_before = told;
    c.make(session);
    const editor_settings after = session.settings();
    ASSERT_FALSE(same(before, after));
    EXPECT_EQ(told, told_before + 1);
    EXPECT_EQ(session.history().undo_name(), c.name);

    // Moves the particles on after the edit, so an undo that brought back particles saved at the
    // time of the edit would fail the comparison below.
    emitter.step();
    const std::vector<float> running = particle_xs(emitter);
    ASSERT_TRUE(session.undo());
    EXPECT_TRUE(same(session.settings(), before));
    EXPECT_EQ(particle_xs(emitter), running);
    EXPECT_EQ(session.history().redo_name(), c.name);
    EXPECT_EQ(told, told_before + 2);

    emitter.step();
    const std::vector<float> still_running = particle_xs(emitter);
    ASSERT_TRUE(session.redo());
    EXPECT_TRUE(same(session.settings(), after));
    EXPECT_EQ(particle_xs(emitter), still_running);
    EXPECT_EQ(told, told_before + 3);
  }
  // All of them, back to the start, in reverse order.
  std::size_t undone = 0;
  while (session.undo()) ++undone;
  EXPECT_EQ(undone, std::size(every_kind_of_edit));
  EXPECT_TRUE(same_settings(session.settings().emitter, settings_of(make_default_emitter())));
  EXPECT_EQ(session.zoom(), 0);
}

TEST_F(EditSessionTest, AChangeThatChangesNothingIsNoEdit) {
  // 120 and zoom 0 are what the fixture starts with, so the change runs but leaves equal settings.
  session.edit("Change Lifespan", [](standard_emitter& e) { e.lifespan = 120; });
  session.choose_zoom("Change Perspective Matrix", 0);
  EXPECT_EQ(session.history().undo_count(), 0u);
  EXPECT_EQ(told, 0);
}

TEST_F(EditSessionTest, ANewEditDropsTheRedoSide) {
  session.edit("Change Speed", [](standard_emitter& e) { e.speed = 1; });
  session.undo();
  ASSERT_EQ(session.history().redo_count(), 1u);
  session.edit("Change Force", [](standard_emitter& e) { e.g = 1; });
  EXPECT_EQ(session.history().redo_count(), 0u);
  EXPECT_FALSE(session.redo());
  // The undone speed edit stays undone: the refused redo did not set the speed to 1.
  EXPECT_EQ(emitter.speed, 0.5f);
}

TEST_F(EditSessionTest, AFailedChangePutsTheSettingsBackAndIsNoEdit) {
  installed.loader.missing.insert(other_texture);
  const editor_settings before = session.settings();
  EXPECT_THROW(session.edit("Change Bitmap",
                            [](standard_emitter& e) {
                              // Set before the texture fails to load, so the emitter is half
                              // changed when the exception leaves and the session has something to
                              // put back.
                              e.lifespan = 3;
                              e.set_texture(other_texture);
                            }),
               oxel::oxel_error::image_open_failed);
  EXPECT_TRUE(same(session.settings(), before));
  EXPECT_EQ(emitter.texture_file, default_texture_file);
  EXPECT_EQ(session.history().undo_count(), 0u);
  EXPECT_EQ(told, 0);
}

TEST_F(EditSessionTest, HoldsAThousandEditsThenForgetsTheOldest) {
  // Each value differs from the one before, so all 1001 count as edits. The first, from the
  // default to 1, is the entry dropped, and 1000 undos therefore end at 1.
  for (int i = 1; i <= 1001; ++i) {
    session.edit("Change Lifespan", [i](standard_emitter& e) { e.lifespan = i; });
  }
  EXPECT_EQ(session.history().undo_count(), 1000u);
  while (session.undo()) {
  }
  EXPECT_EQ(emitter.lifespan, 1);
}

TEST_F(EditSessionTest, UnsavedChangesFollowTheFileAndUndoBackToItClearsThem) {
  EXPECT_EQ(session.file(), "");
  EXPECT_FALSE(session.has_unsaved_changes());

  session.edit("Change Speed", [](standard_emitter& e) { e.speed = 3; });
  EXPECT_TRUE(session.has_unsaved_changes());

  session.mark_saved("/tmp/fire.spe");
  EXPECT_EQ(session.file(), "/tmp/fire.spe");
  EXPECT_FALSE(session.has_unsaved_changes());
  // One notice for the edit and one for the save.
  EXPECT_EQ(told, 2);

  // The zoom is not kept in files.
  session.choose_zoom("Change Perspective Matrix", 1);
  EXPECT_FALSE(session.has_unsaved_changes());

  session.edit("Change Force", [](standard_emitter& e) { e.g = 2; });
  EXPECT_TRUE(session.has_unsaved_changes());
  // Puts the force back to its saved value; the zoom edit still in the history does not count.
  session.undo();
  EXPECT_FALSE(session.has_unsaved_changes());
  // Back before the export: the settings differ from the file again.
  session.undo();
  // The undo above took back the zoom; this one takes back the speed of 3 that was saved.
  session.undo();
  EXPECT_TRUE(session.has_unsaved_changes());
  EXPECT_EQ(session.file(), "/tmp/fire.spe");
}

TEST(EmitterSettings, CoverEveryFieldButTheParticles) {
  installed_texture_loader installed;
  struct field_case {
    const char* name;
    std::function<void(standard_emitter&)> change;
  };
  // Written by hand, so a field added to the settings needs its own row to be covered.
  const field_case fields[] = {
      {"color_fun", [](standard_emitter& e) { e.color_fun = with_point_added(); }},
      {"dir", [](standard_emitter& e) { e.dir = 1; }},
      {"position", [](standard_emitter& e) { e.position.y = 1; }},
      {"g", [](standard_emitter& e) { e.g = 1; }},
      {"emit_rate", [](standard_emitter& e) { e.emit_rate = 1; }},
      {"lifespan", [](standard_emitter& e) { e.lifespan = 1; }},
      {"speed", [](standard_emitter& e) { e.speed = 1; }},
      {"texture_file", [](standard_emitter& e) { e.texture_file = "x"; }},
      {"size_fun", [](standard_emitter& e) { e.size_fun = size_curve({{0, 1}, {1, 0}}); }},
  };
  const standard_emitter original = make_default_emitter();
  for (const field_case& f : fields) {
    SCOPED_TRACE(f.name);
    standard_emitter changed = original;
    f.change(changed);
    EXPECT_FALSE(same_settings(settings_of(changed), settings_of(original)));
    standard_emitter restored = changed;
    restored.step();
    // Counted after the step and before the settings are applied, which must neither add nor
    // remove particles.
    const std::size_t alive = restored.particles.size();
    apply_settings(settings_of(original), restored);
    EXPECT_TRUE(same_settings(settings_of(restored), settings_of(original)));
    EXPECT_EQ(restored.particles.size(), alive);
  }

  // The graphics side's texture for the name is no setting: a texture loaded
  // again under another name changes nothing a file holds.
  standard_emitter reloaded = original;
  reloaded.texture_id = 99;
  EXPECT_TRUE(same_settings(settings_of(reloaded), settings_of(original)));

  // A value that is not a number equals itself, so it never counts as a change.
  standard_emitter odd = original;
  // NaN compares unequal to itself with ==, so a plain comparison of the floats would fail here.
  odd.speed = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(same_settings(settings_of(odd), settings_of(odd)));
}

}  // namespace brismere
