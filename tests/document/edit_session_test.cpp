#include "document/edit_session.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/default_emitter.h"
#include "engine/random_generator.h"

namespace brismere {

namespace {

const char other_texture[] = "particle_images\\ring.rgb";

template <class T, class = void>
struct has_particles : std::false_type {};
template <class T>
struct has_particles<T, std::void_t<decltype(std::declval<T>().particles)>> : std::true_type {};

// A history entry must cost memory in proportion to the settings, never to
// the particles: neither the value kept per edit nor its emitter part may
// hold any.
static_assert(has_particles<standard_emitter>::value);
static_assert(!has_particles<emitter_settings>::value);

bool same(const emitter_settings& a, const emitter_settings& b) { return same_settings(a, b); }

std::vector<color_point> default_points() { return default_color_map().copy_points(); }

color_map with_point_added() {
  std::vector<color_point> points = default_points();
  points.push_back({0.5f, {0, 255, 0, 255}});
  return color_map(points);
}

color_map with_point_changed() {
  std::vector<color_point> points = default_points();
  points[1].color = {10, 20, 30, 40};
  return color_map(points);
}

color_map with_point_deleted() {
  std::vector<color_point> points = default_points();
  points.erase(points.begin());
  return color_map(points);
}

standard_emitter imported_emitter() {
  standard_emitter read = make_default_emitter();
  read.dir = 0.25f;
  read.g = 0.125f;
  read.emit_rate = 9;
  read.texture_file = "particle_images\\spark.rgb";
  return read;
}

// The graphics side as the session sees it: a texture number for each name
// whose image can be had.
struct fake_textures {
  std::map<std::string, std::uint32_t> loadable{{default_texture_file, 1},
                                                {other_texture, 2},
                                                {"particle_images\\spark.rgb", 3}};
  std::vector<std::string> asked;

  texture_binding binding() {
    return [this](const std::string& name) -> std::optional<std::uint32_t> {
      asked.push_back(name);
      const auto found = loadable.find(name);
      if (found == loadable.end()) return std::nullopt;
      return found->second;
    };
  }
};

// One kind of edit the user can make, as the editors make it.
struct edit_case {
  const char* name;
  std::function<void(standard_emitter&)> change;

  void make(edit_session& session) const { session.edit(name, change); }
};

const edit_case every_kind_of_edit[] = {
    {"Change Lifespan", [](standard_emitter& e) { e.lifespan = 30; }},
    {"Change Direction", [](standard_emitter& e) { e.dir = 1.5707964f; }},
    {"Change Emit Rate", [](standard_emitter& e) { e.emit_rate = 7; }},
    {"Change Speed", [](standard_emitter& e) { e.speed = 2.5f; }},
    {"Change Force", [](standard_emitter& e) { e.g = -0.125f; }},
    {"Add Color Point", [](standard_emitter& e) { e.color_fun = with_point_added(); }},
    {"Change Color Point", [](standard_emitter& e) { e.color_fun = with_point_changed(); }},
    {"Delete Color Point", [](standard_emitter& e) { e.color_fun = with_point_deleted(); }},
    {"Change Bitmap", [](standard_emitter& e) { e.texture_file = other_texture; }},
    {"Change Perspective Matrix", [](standard_emitter& e) { e.zoom = 4; }},
    {"Import Particle Info", [](standard_emitter& e) { apply_settings(imported_emitter(), e); }},
};

class EditSessionTest : public testing::Test {
 protected:
  void SetUp() override {
    // Particles alive, as in the running program, with its texture.
    ASSERT_TRUE(session.bind_texture());
    for (int i = 0; i < 10; ++i) emitter.step(random);
  }

  fake_textures textures;
  random_generator random;
  standard_emitter emitter = make_default_emitter();
  edit_session session{emitter, textures.binding()};
  int told = 0;
  change_signal::subscription listening = session.on_change([this] { ++told; });
};

// The particles as they are, to see that undo and redo leave them alone.
std::vector<float> particle_xs(const standard_emitter& e) {
  std::vector<float> xs;
  for (const particle& p : e.particles) xs.push_back(p.position.x);
  return xs;
}

}  // namespace

TEST_F(EditSessionTest, EveryKindOfEditIsUndoneAndRedoneLeavingTheParticlesToGoOn) {
  for (const edit_case& c : every_kind_of_edit) {
    SCOPED_TRACE(c.name);
    const emitter_settings before = session.settings();
    const int told_before = told;
    c.make(session);
    const emitter_settings after = session.settings();
    ASSERT_FALSE(same(before, after));
    EXPECT_EQ(told, told_before + 1);
    EXPECT_EQ(session.history().undo_name(), c.name);

    emitter.step(random);
    const std::vector<float> running = particle_xs(emitter);
    ASSERT_TRUE(session.undo());
    EXPECT_TRUE(same(session.settings(), before));
    EXPECT_EQ(particle_xs(emitter), running);
    EXPECT_EQ(session.history().redo_name(), c.name);
    EXPECT_EQ(told, told_before + 2);

    emitter.step(random);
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
  EXPECT_TRUE(same_settings(session.settings(), settings_of(make_default_emitter())));
  EXPECT_EQ(emitter.zoom, 8);
}

TEST_F(EditSessionTest, AChangeThatChangesNothingIsNoEdit) {
  session.edit("Change Lifespan", [](standard_emitter& e) { e.lifespan = 120; });
  session.edit("Change Perspective Matrix", [](standard_emitter& e) { e.zoom = 8; });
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
  EXPECT_EQ(emitter.speed, 0.5f);
}

TEST_F(EditSessionTest, AGestureIsOneUndoStepUnderItsFirstNameAndEndsAtAnUndo) {
  session.begin_gesture();
  for (float speed : {0.6f, 0.7f, 0.8f}) {
    session.edit("Change Speed", [speed](standard_emitter& e) { e.speed = speed; });
  }
  EXPECT_EQ(told, 3);
  session.end_gesture();
  session.edit("Change Force", [](standard_emitter& e) { e.g = 1; });
  ASSERT_EQ(session.history().undo_count(), 2u);
  session.undo();
  EXPECT_EQ(session.history().undo_name(), "Change Speed");
  session.undo();
  EXPECT_EQ(emitter.speed, 0.5f);

  // An undo in the middle of a gesture: what follows is a step of its own.
  session.begin_gesture();
  session.edit("Change Lifespan", [](standard_emitter& e) { e.lifespan = 10; });
  session.undo();
  session.edit("Change Lifespan", [](standard_emitter& e) { e.lifespan = 20; });
  session.end_gesture();
  EXPECT_EQ(session.history().undo_count(), 1u);
  session.undo();
  EXPECT_EQ(emitter.lifespan, 120);
}

TEST_F(EditSessionTest, AFailedChangePutsTheSettingsBackAndIsNoEdit) {
  const emitter_settings before = session.settings();
  EXPECT_THROW(session.edit("Change Bitmap",
                            [](standard_emitter& e) {
                              e.lifespan = 3;
                              e.texture_file = other_texture;
                              throw std::runtime_error("no such texture");
                            }),
               std::runtime_error);
  EXPECT_TRUE(same(session.settings(), before));
  EXPECT_EQ(emitter.texture_file, default_texture_file);
  EXPECT_EQ(emitter.texture_id, 1u);
  EXPECT_EQ(session.history().undo_count(), 0u);
  EXPECT_EQ(told, 0);
}

// The texture follows its name through edits, undo and redo; a name whose
// image cannot be had leaves new particles with the texture they had.
TEST_F(EditSessionTest, TheTextureFollowsTheNameThroughEditsUndoAndRedo) {
  struct texture_case {
    const char* doing;
    std::function<void()> act;
    const char* name;
    std::uint32_t texture;
  };
  const texture_case cases[] = {
      {"change", [&] { session.edit("Change Bitmap", [](standard_emitter& e) {
                         e.texture_file = other_texture; }); },
       other_texture, 2},
      {"undo", [&] { session.undo(); }, default_texture_file, 1},
      {"redo", [&] { session.redo(); }, other_texture, 2},
      {"change to a missing one",
       [&] { session.edit("Import Particle Info", [](standard_emitter& e) {
               e.texture_file = "particle_images\\gone.rgb"; }); },
       "particle_images\\gone.rgb", 2},
      {"undo to a loadable one", [&] { session.undo(); }, other_texture, 2},
      {"another setting, same name", [&] { session.edit("Change Speed", [](standard_emitter& e) {
                                              e.speed = 4; }); },
       other_texture, 2},
  };
  for (const texture_case& c : cases) {
    SCOPED_TRACE(c.doing);
    textures.asked.clear();
    c.act();
    EXPECT_EQ(emitter.texture_file, c.name);
    EXPECT_EQ(emitter.texture_id, c.texture);
    emitter.step(random);
    EXPECT_EQ(emitter.particles.back().sprite.texture_id, c.texture);
  }
  // Only a new name is looked up.
  EXPECT_TRUE(textures.asked.empty());
}

// A texture that could not be loaded and now can (its file copied in, and
// the textures reloaded): new particles get it, and nothing the file holds
// has changed, so nothing is unsaved, nothing is undone, nobody is told.
TEST_F(EditSessionTest, ATextureThatReturnsIsBoundWithoutAnEditOrAnUnsavedMark) {
  textures.loadable.erase(other_texture);
  session.edit("Change Bitmap", [](standard_emitter& e) { e.texture_file = other_texture; });
  session.mark_saved("/tmp/fire.spe");
  EXPECT_EQ(emitter.texture_id, 1u);
  EXPECT_FALSE(session.bind_texture());
  const int told_before = told;
  const std::size_t edits = session.history().undo_count();

  textures.loadable[other_texture] = 5;
  EXPECT_TRUE(session.bind_texture());
  EXPECT_EQ(emitter.texture_id, 5u);
  EXPECT_FALSE(session.has_unsaved_changes());
  EXPECT_EQ(session.history().undo_count(), edits);
  EXPECT_EQ(told, told_before);
}

// A drag changes the settings at every move of the mouse: each change shows
// at once, and the whole drag is one edit that one undo takes back. Moves
// that change nothing before the first that does record nothing.
TEST_F(EditSessionTest, AGestureIsOneEditWhoseEveryChangeIsAnnounced) {
  const emitter_settings before = session.settings();
  session.edit_in_gesture("Move Emitter", [](standard_emitter&) {});
  EXPECT_EQ(session.history().undo_count(), 0u);
  for (int move = 1; move <= 5; ++move) {
    session.edit_in_gesture("Move Emitter",
                            [move](standard_emitter& e) { e.position.x = 0.25f * move; });
  }
  session.end_gesture();
  EXPECT_EQ(told, 5);
  EXPECT_EQ(emitter.position.x, 1.25f);
  EXPECT_EQ(session.history().undo_count(), 1u);
  EXPECT_EQ(session.history().undo_name(), "Move Emitter");
  EXPECT_TRUE(session.has_unsaved_changes());

  ASSERT_TRUE(session.undo());
  EXPECT_TRUE(same(session.settings(), before));
  ASSERT_TRUE(session.redo());
  EXPECT_EQ(emitter.position.x, 1.25f);
}

// A gesture ends with end_gesture and with any other edit, undo or redo: the
// next drag is an edit of its own and never amends an older one.
TEST_F(EditSessionTest, AGestureEndsWithItsEndAndWithAnyOtherEdit) {
  const auto drag_to = [this](float x) {
    session.edit_in_gesture("Move Emitter", [x](standard_emitter& e) { e.position.x = x; });
  };
  const std::function<void()> interruptions[] = {
      [this] { session.end_gesture(); },
      [this] { session.edit("Change Lifespan", [](standard_emitter& e) { e.lifespan += 1; }); },
      [this] {
        session.edit("Change Perspective Matrix",
                     [](standard_emitter& e) { e.zoom = e.zoom == 8 ? 4 : 8; });
      },
      [this] { session.undo(); },
  };
  float x = 0;
  for (const auto& interrupt : interruptions) {
    const std::size_t edits = session.history().undo_count();
    drag_to(x += 1);
    interrupt();
    const std::size_t after_interruption = session.history().undo_count();
    drag_to(x += 1);
    EXPECT_EQ(session.history().undo_count(), after_interruption + 1);
    EXPECT_GE(after_interruption, edits);
    session.end_gesture();
  }
}

TEST_F(EditSessionTest, HoldsAThousandEditsThenForgetsTheOldest) {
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
  EXPECT_EQ(told, 2);

  // The zoom the effect is designed at is kept in its file.
  session.edit("Change Perspective Matrix", [](standard_emitter& e) { e.zoom = 4; });
  EXPECT_TRUE(session.has_unsaved_changes());
  session.undo();
  EXPECT_FALSE(session.has_unsaved_changes());

  session.edit("Change Force", [](standard_emitter& e) { e.g = 2; });
  EXPECT_TRUE(session.has_unsaved_changes());
  session.undo();
  EXPECT_FALSE(session.has_unsaved_changes());
  // Back before the export: the settings differ from the file again.
  session.undo();
  session.undo();
  EXPECT_TRUE(session.has_unsaved_changes());
  EXPECT_EQ(session.file(), "/tmp/fire.spe");
}

// A new effect (File > New, a template) is no edit: it has a history of
// its own, its own zoom, no file and nothing unsaved, and its name lasts
// until it is first saved; its texture is bound as for any new name.
TEST_F(EditSessionTest, ANewEffectStartsAHistoryOfItsOwnNamedUntilItIsSaved) {
  session.edit("Change Speed", [](standard_emitter& e) { e.speed = 3; });
  session.edit("Change Perspective Matrix", [](standard_emitter& e) { e.zoom = 4; });
  session.mark_saved("/tmp/old.spe");
  session.edit("Change Force", [](standard_emitter& e) { e.g = 2; });
  session.undo();
  const int told_before = told;

  emitter_settings fire;
  fire.lifespan = 40;
  fire.texture_file = other_texture;
  session.start_new(fire, "Fire");
  EXPECT_TRUE(same_settings(settings_of(emitter), fire));
  EXPECT_EQ(emitter.texture_id, 2u);
  EXPECT_EQ(emitter.zoom, fire.zoom);
  EXPECT_EQ(session.name(), "Fire");
  EXPECT_EQ(session.file(), "");
  EXPECT_FALSE(session.has_unsaved_changes());
  EXPECT_EQ(session.history().undo_count(), 0u);
  EXPECT_EQ(session.history().redo_count(), 0u);
  EXPECT_EQ(told, told_before + 1);

  session.edit("Change Speed", [](standard_emitter& e) { e.speed = 4; });
  EXPECT_TRUE(session.has_unsaved_changes());
  EXPECT_EQ(session.name(), "Fire");
  session.mark_saved("/tmp/fire.spe");
  EXPECT_EQ(session.name(), "");
  EXPECT_EQ(session.file(), "/tmp/fire.spe");
}

TEST(EmitterSettings, CoverEveryFieldButTheParticlesAndTheTexture) {
  struct field_case {
    const char* name;
    std::function<void(standard_emitter&)> change;
  };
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
  random_generator random;
  for (const field_case& f : fields) {
    SCOPED_TRACE(f.name);
    standard_emitter changed = original;
    f.change(changed);
    EXPECT_FALSE(same_settings(settings_of(changed), settings_of(original)));
    standard_emitter restored = changed;
    restored.step(random);
    const std::size_t alive = restored.particles.size();
    apply_settings(settings_of(original), restored);
    EXPECT_TRUE(same_settings(settings_of(restored), settings_of(original)));
    EXPECT_EQ(restored.particles.size(), alive);
  }

  // The texture a name gives is the graphics side's, not a setting: files
  // do not hold it.
  standard_emitter textured = original;
  textured.texture_id = 99;
  EXPECT_TRUE(same_settings(settings_of(textured), settings_of(original)));

  // A value that is not a number equals itself, so it never counts as a change.
  standard_emitter odd = original;
  odd.speed = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(same_settings(settings_of(odd), settings_of(odd)));
}

}  // namespace brismere
