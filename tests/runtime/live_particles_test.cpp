#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "brismere/runtime.h"
#include "tests/runtime/drawing_effects.h"
#include "tests/runtime/drawn_bits.h"
#include "tests/runtime/emitter_texts.h"

namespace brismere {

namespace {

std::uint32_t bits_of(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// A particle_quad's fields as exact bits (the struct has padding).
std::vector<std::uint32_t> quad_bits(const brismere::particle_quad& quad) {
  std::uint32_t color;
  std::memcpy(&color, &quad.color, sizeof color);
  return {bits_of(quad.left), bits_of(quad.top), bits_of(quad.right), bits_of(quad.bottom),
          color, static_cast<std::uint32_t>(quad.texture)};
}

// Particle `i` drawn as the header says a game draws it from the view: its
// rectangle, turned by its angle about its position in double precision,
// with the whole texture on it.
brismere::drawn_particle drawn_from(const brismere::live_particles_view& live, std::size_t i) {
  const brismere::point2 at = live.position(i);
  const brismere::particle_edges reach = live.edges(i);
  // From the top left round the quad.
  const float edge_x[4] = {reach.left, reach.right, reach.right, reach.left};
  const float edge_y[4] = {reach.top, reach.top, reach.bottom, reach.bottom};
  brismere::drawn_particle drawn{};
  const double angle = live.angle(i);
  for (int corner = 0; corner < 4; ++corner) {
    if (angle == 0) {
      drawn.corners[corner] = {at.x + edge_x[corner], at.y + edge_y[corner]};
    } else {
      const double c = std::cos(angle);
      const double s = std::sin(angle);
      drawn.corners[corner] = {float(at.x + (edge_x[corner] * c - edge_y[corner] * s)),
                               float(at.y + (edge_x[corner] * s + edge_y[corner] * c))};
    }
  }
  drawn.uv = {0, 0, 1, 1};
  drawn.color = live.color(i);
  drawn.texture = live.texture(i);
  return drawn;
}

// Every effect for a few hundred steps and across a restart: the view has
// every live particle, each the rectangle particle(i) gives; and for an
// effect without a flipbook, what the game draws from the view is, to the
// bit, what read_particles gives (the editor's own drawing), turned by the
// particles' rotation or aligned with their motion.
TEST(LiveParticlesTest, TheViewHoldsWhatTheEditorDrawsWhateverTheEffect) {
  std::size_t turned_whole = 0;
  for (const drawing_effect& c : drawing_effects) {
    SCOPED_TRACE(c.name);
    const brismere::effect effect = brismere::effect::from_text(c.text);
    EXPECT_EQ(effect.uses_flipbook(), c.flipbook);
    brismere::instance running(effect);
    std::size_t turned = 0;
    for (int step = 1; step <= 300; ++step) {
      running.step();
      if (step == 200) running.restart();
      const brismere::live_particles_view live = running.live_particles();
      ASSERT_EQ(live.size(), running.particle_count()) << "step " << step;
      std::vector<brismere::drawn_particle> drawn;
      for (std::size_t i = 0; i < live.size(); ++i) {
        ASSERT_EQ(quad_bits(live.rectangle(i)), quad_bits(running.particle(i)))
            << "step " << step << ", particle " << i;
        if (live.angle(i) != 0) ++turned;
        drawn.push_back(drawn_from(live, i));
      }
      if (!c.flipbook) {
        ASSERT_EQ(drawn_bits_of(drawn.data(), drawn.size()), drawn_bits_of(running))
            << "step " << step;
      }
    }
    if (!c.flipbook) turned_whole += turned;
    EXPECT_EQ(running.live_particles().aligned(), c.text.find("align: 1") != std::string::npos);
  }
  // The turned particles were drawn too, not only upright ones.
  EXPECT_GT(turned_whole, 1000u);
}

// Nothing alive: an empty view, with no element to point at.
TEST(LiveParticlesTest, NoParticlesGiveAnEmptyView) {
  brismere::instance idle(brismere::effect::from_text(block("emit_rate: 0")));
  for (int step = 0; step < 3; ++step) {
    const brismere::live_particles_view live = idle.live_particles();
    EXPECT_TRUE(live.empty());
    EXPECT_EQ(live.size(), 0u);
    EXPECT_EQ(live.data(), nullptr);
    idle.step();
  }
}

// A game hands the elements as they stand to the graphics side and reads
// them there through the layout: every field lies inside an element, and
// the bytes of the view are the particles' fields.
TEST(LiveParticlesTest, TheLayoutFindsEachFieldInTheElementsAsTheyStand) {
  brismere::instance running(brismere::effect::from_text(
      block("rotation: 0.1\nrotation_max: 0.7\nemit_rate: 5")));
  for (int step = 0; step < 60; ++step) running.step();
  const brismere::live_particles_view live = running.live_particles();
  const brismere::live_particles_view::field_layout& layout = live.layout();
  const struct {
    std::size_t offset, size;
  } fields[] = {{layout.position, sizeof(brismere::point2)},
                {layout.edges, sizeof(brismere::particle_edges)},
                {layout.rotation, sizeof(float)},
                {layout.color, sizeof(brismere::rgba8)},
                {layout.texture, sizeof(std::uint32_t)}};
  for (const auto& field : fields) EXPECT_LE(field.offset + field.size, layout.stride);
  ASSERT_GT(live.size(), 100u);
  // A copy of the bytes, as an upload makes one.
  std::vector<unsigned char> uploaded(live.size() * layout.stride);
  std::memcpy(uploaded.data(), live.data(), uploaded.size());
  for (std::size_t i = 0; i < live.size(); ++i) {
    const unsigned char* element = uploaded.data() + i * layout.stride;
    float x, y, left, rotation;
    std::memcpy(&x, element + layout.position, sizeof x);
    std::memcpy(&y, element + layout.position + sizeof x, sizeof y);
    std::memcpy(&left, element + layout.edges, sizeof left);
    std::memcpy(&rotation, element + layout.rotation, sizeof rotation);
    const brismere::particle_quad quad = running.particle(i);
    EXPECT_EQ(bits_of(x + left), bits_of(quad.left));
    EXPECT_NE(rotation, 0.0f);
    EXPECT_EQ(bits_of(rotation), bits_of(live.rotation(i)));
    EXPECT_EQ(std::memcmp(element + layout.color, &quad.color, sizeof quad.color), 0);
  }
}

}  // namespace

}  // namespace brismere
