/*
 * Appends one step's new particles to an emitter. What the births share is worked out once from
 * the settings, then each birth takes its random draws, turns them into a velocity, a place within
 * the shape and a look, and goes to the back of the emitter's sequence. A range takes a draw only
 * when its two ends differ, so the settings decide how many draws a birth uses, and the order of
 * the draws decides what a seed replays.
 */
#include "engine/particle_birth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/emission_shape.h"
#include "engine/step_scale.h"

namespace brismere {

namespace {

// A draw of 0..32767 scaled to [0, 1]: the float nearest 1/32767.
constexpr double draw_to_fraction = 3.0518509e-5f;

double fraction_of_draw(random_generator& random) { return random.draw() * draw_to_fraction; }

bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A range's second end that differs from its first: only then is a number
// drawn for it.
bool spread_out(float first, const std::optional<float>& second) {
  // Compares bits, not values: ends of 0 and -0 count as different and take a draw.
  return second && !same_bits(first, *second);
}

// A value evenly between `first` and `second`.
double between(double first, double second, double fraction) {
  return first + fraction * (second - first);
}

std::int32_t pictures_of(const emitter_settings& settings) {
  // Multiplied in 64 bits, so two large sides cannot overflow before the cap. The cap keeps a
  // picture index within the 16 bits a particle stores.
  const std::int64_t pictures = std::int64_t(settings.frames_x) * settings.frames_y;
  return pictures > 1 ? std::int32_t(std::min<std::int64_t>(pictures, 65536)) : 1;
}

// What every birth of one step shares.
struct birth_constants {
  double first_angle;
  double spread;
  double scale;
  // A range flag is true only when its optional end holds a value, so the loop may dereference
  // that end behind the flag.
  bool speed_range;
  bool life_range;
  bool size_range;
  bool rotation_range;
  bool spin_range;
  std::int32_t random_pictures;
  packed_color color;
};

birth_constants constants_of(const standard_emitter& e) {
  birth_constants k;
  // The cone is centred on launch_dir: a direction of 2 with a spread of 1 gives angles from 1.5
  // to 2.5.
  k.first_angle = double(e.launch_dir) - 0.5 * double(e.spread);
  k.spread = e.spread;
  k.scale = step_scale;
  k.speed_range = spread_out(e.speed, e.speed_max);
  k.life_range = e.lifespan_max && *e.lifespan_max != e.lifespan;
  k.size_range = spread_out(e.size, e.size_max);
  k.rotation_range = spread_out(e.rotation, e.rotation_max);
  k.spin_range = spread_out(e.spin, e.spin_max);
  k.random_pictures = e.frame_mode == flipbook_mode::random ? pictures_of(e) : 1;
  // The colour at age 0; standard_emitter::step updates newborns in the same step and replaces it
  // with the colour of age 1.
  k.color = e.color_fun.packed_color_at(0);
  return k;
}

}  // namespace

void emit_particles(standard_emitter& e, random_generator& random, std::size_t count,
                    const step_segment& along) {
  const birth_constants k = constants_of(e);
  const double move_x = along.to_x - along.from_x;
  const double move_y = along.to_y - along.from_y;
  for (std::size_t n = 0; n < count; ++n) {
    // With the default cone the first angle is exactly 0: r x 2 pi.
    const double angle = k.first_angle + fraction_of_draw(random) * k.spread;
    // Separate statements fix the order of the draws; as arguments of one call their order would
    // be unspecified.
    const double up = fraction_of_draw(random);
    const double across = fraction_of_draw(random);
    const double speed =
        k.speed_range ? between(e.speed, *e.speed_max, fraction_of_draw(random)) : e.speed;
    const std::uint16_t life_draw = k.life_range ? std::uint16_t(random.draw()) : 0;
    const float size =
        k.size_range ? float(between(e.size, *e.size_max, fraction_of_draw(random))) : e.size;
    const float rotation = k.rotation_range
                               ? float(between(e.rotation, *e.rotation_max, fraction_of_draw(random)))
                               : e.rotation;
    const float spin =
        k.spin_range ? float(between(e.spin, *e.spin_max, fraction_of_draw(random))) : e.spin;
    // With 4 pictures a draw of 20000 gives 20000 * 4 / 32768, which is picture 2; the highest
    // draw still stays below the count.
    const std::uint16_t picture =
        k.random_pictures > 1
            ? std::uint16_t(std::int64_t(random.draw()) * k.random_pictures / (random_generator::max + 1))
            : 0;

    const shape_offset offset = place_in_shape(e, across, up);
    const vector3 velocity{static_cast<float>(std::cos(angle) * k.scale * speed),
                           static_cast<float>(std::sin(angle) * k.scale * speed), 0};
    // Exactly the position when the emitter stays: the move is then 0.
    const double way = double(n + 1) / double(count);
    // Four births over a move of 8 along x stand at 2, 4, 6 and 8 before their offsets.
    const vector3 position{static_cast<float>(along.from_x + move_x * way + offset.x),
                           static_cast<float>(along.from_y + move_y * way + offset.y),
                           e.position.z};
    particle born(position, velocity, k.color, sprite(size, size / e.aspect, e.texture_id, 0));
    born.rotation = rotation;
    born.spin = spin;
    born.start_size = size;
    born.life_draw = life_draw;
    born.picture = picture;
    // May reallocate the storage, so pointers into the particles must be taken after the births,
    // as standard_emitter::step does.
    e.particles.push_back(born);
  }
}

}  // namespace brismere
