/*
 * Builds the single table that describes the effect's settings, and answers questions about a row
 * together with an emitter_settings. Helper templates turn a pointer to a field into a pair of
 * plain functions that read and write it as a double, and small builders wrap these with the key,
 * range, unit and hint into rows. The table is built on the first call of setting_table and shared
 * from then on; find_setting, and through it value_in_force and is_default, search it by key. A
 * row may name another row to follow while its own value is absent, so those two functions may
 * read a second setting to answer for the first.
 */
#include "engine/setting_table.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

namespace brismere {

namespace {

// Both ends of the 32-bit range are exact in a double, which holds whole numbers up to 53 bits, so
// comparing against them involves no rounding.
constexpr double int_low = std::numeric_limits<std::int32_t>::min();
constexpr double int_high = std::numeric_limits<std::int32_t>::max();
// Far beyond any sensible effect, and small enough that a field shows every
// digit of it; a larger number is a typing slip. The first files' numbers
// take any float: files written with them must read as they always have.
constexpr double far = 1e5;
// The largest finite float: a double within plus or minus this can be cast to float with a defined
// result.
constexpr double any_float = std::numeric_limits<float>::max();
// Written as a float and then widened, because is_default compares bit for bit with a value read
// back from a float field. A pi with a double's full digits would differ from what the field can
// hold, and an untouched angle would count as changed.
constexpr double pi = double(3.1415927f);
// Widened from a float for the same reason. It also serves as the highest spread: the float lies
// slightly above two pi, so a full turn computed in doubles is still accepted.
constexpr double full_turn = double(6.2831855f);

// A double turned into a field's type. Values come checked (accepts), but a
// conversion must stay defined whatever it is given.
std::int32_t to_int32(double value) {
  // The negated comparison also catches NaN, which fails every ordering; it becomes 0, while a
  // number that is too low becomes the lowest integer.
  if (!(value >= int_low)) return value != value ? 0 : std::numeric_limits<std::int32_t>::min();
  if (value >= int_high) return std::numeric_limits<std::int32_t>::max();
  // The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
  return static_cast<std::int32_t>(value);
}

// Needs its own limits because a seed may use all 32 bits: 4294967295 stays as it is here, where
// to_int32 would stop it at 2147483647. Negative numbers and NaN give 0.
std::uint32_t to_uint32(double value) {
  if (!(value >= 0)) return 0;
  if (value >= 4294967295.0) return 4294967295u;
  return static_cast<std::uint32_t>(value);
}

// A field's value as a double: an enum becomes its index, a bool 0 or 1. Floats and 32-bit
// integers fit a double exactly, so reading a field loses nothing.
template <class T>
double as_number(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<double>(static_cast<int>(value));
  } else {
    return static_cast<double>(value);
  }
}

// The reverse of as_number, picked at compile time by the field's type. A float field rounds to
// the nearest float, so 0.1 reads back as about 0.1000000015; integer fields clamp and drop the
// fraction.
template <class T>
T from_number(double value) {
  if constexpr (std::is_same_v<T, float>) {
    return static_cast<float>(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    return value != 0;
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return to_int32(value);
  } else if constexpr (std::is_same_v<T, std::uint32_t>) {
    return to_uint32(value);
  } else {
    // A field of a type with no branch above stops the build here instead of being converted by
    // the enum cast.
    static_assert(std::is_enum_v<T>);
    // The index is cast without checking that an enumerator has it; the row's range, tested by
    // accepts, is what keeps it among the choices.
    return static_cast<T>(to_int32(value));
  }
}

// Tells the accessors whether a field may be absent and which type it holds underneath. A plain
// field matches this form, a std::optional one the specialisation below.
template <class T>
struct field_type {
  using type = T;
  static constexpr bool optional = false;
};

template <class T>
struct field_type<std::optional<T>> {
  using type = T;
  static constexpr bool optional = true;
};

// The two accessors of a row for a field of emitter_settings.
template <auto member>
std::optional<double> get_field(const emitter_settings& settings) {
  // Bound by reference to const, so the decay below has to strip both before field_type can
  // recognise an optional; without it every field would look plain.
  const auto& field = settings.*member;
  using traits = field_type<std::decay_t<decltype(field)>>;
  if constexpr (traits::optional) {
    if (!field) return std::nullopt;
    return as_number(*field);
  } else {
    return as_number(field);
  }
}

template <auto member>
void set_field(emitter_settings& settings, std::optional<double> value) {
  auto& field = settings.*member;
  using traits = field_type<std::decay_t<decltype(field)>>;
  if constexpr (traits::optional) {
    // Absent clears the optional, so that the setting stands at the value it follows again, if it
    // follows one.
    if (!value) {
      field.reset();
      return;
    }
  } else {
    // A plain field has no absent state, so an absent value leaves the old one in place; it does
    // not bring back the default.
    if (!value) return;
  }
  // Converts to the type inside the optional, not to the optional itself; the assignment then
  // makes an absent field present.
  field = from_number<typename traits::type>(*value);
}

// The coordinates have accessors written by hand because a pointer to a member of emitter_settings
// can name position but not the x or y inside it.
std::optional<double> get_position_x(const emitter_settings& settings) {
  return settings.position.x;
}
std::optional<double> get_position_y(const emitter_settings& settings) {
  return settings.position.y;
}
void set_position_x(emitter_settings& settings, std::optional<double> value) {
  if (value) settings.position.x = static_cast<float>(*value);
}
void set_position_y(emitter_settings& settings, std::optional<double> value) {
  if (value) settings.position.y = static_cast<float>(*value);
}

// A row's fields after the unit, in a form that keeps the table readable.
struct number {
  // Absent for a setting with no fixed default; is_default then looks at the followed row instead.
  std::optional<double> default_value;
  double lowest;
  double highest;
};

// The common builder of rows that hold a number: no followed row, no choices, not always written.
// The values are matched to the fields of setting_row by position, so a field added or moved there
// must be added or moved here and in block too.
setting_row numeric(const char* key, const char* label, setting_group group, setting_kind kind,
                    setting_unit unit, number value, const char* hint,
                    std::optional<double> (*get)(const emitter_settings&),
                    void (*set)(emitter_settings&, std::optional<double>)) {
  return setting_row{key,   label,       group, kind,  unit,    value.default_value,
                     value.lowest, value.highest, nullptr, 1.0, {},  false,
                     hint,  get,         set};
}

// The field is a template argument, so each one gets its own instance of get_field and set_field,
// and the row can keep them as plain function pointers with no state.
template <auto member>
setting_row real(const char* key, const char* label, setting_group group, setting_unit unit,
                 number value, const char* hint) {
  return numeric(key, label, group, setting_kind::real, unit, value, hint, &get_field<member>,
                 &set_field<member>);
}

template <auto member>
setting_row whole(const char* key, const char* label, setting_group group, setting_unit unit,
                  number value, const char* hint) {
  return numeric(key, label, group, setting_kind::whole, unit, value, hint, &get_field<member>,
                 &set_field<member>);
}

// The range 0 to 1 together with the whole-number test in accepts leaves 0 and 1 as the only
// values a flag takes.
template <auto member>
setting_row flag(const char* key, const char* label, setting_group group, bool on,
                 const char* hint) {
  return numeric(key, label, group, setting_kind::flag, setting_unit::none,
                 {on ? 1.0 : 0.0, 0, 1}, hint, &get_field<member>, &set_field<member>);
}

// The names must stand in the order of the enum's values, since a name's place is the number
// stored. Four names give the range 0 to 3, and the default is the first. The list must not be
// empty: the size is unsigned, and taking 1 from 0 would wrap to a huge upper end.
template <auto member>
setting_row choice(const char* key, const char* label, setting_group group,
                   std::vector<const char*> names, const char* hint) {
  setting_row row =
      numeric(key, label, group, setting_kind::choice, setting_unit::none,
              {0.0, 0, double(names.size() - 1)}, hint, &get_field<member>, &set_field<member>);
  // Moved only now, after the size was read for the range above.
  row.choices = std::move(names);
  return row;
}

// The second end of a range, or a value standing for another while absent.
setting_row following(setting_row row, const char* follows, double factor = 1.0) {
  // is_default looks at a fixed default before the followed row, so one left here would hide the
  // value that is followed.
  row.default_value.reset();
  // Must be the key of a row in the table, as is_default uses the row it finds without a check.
  // Rows must not follow each other in a circle, or value_in_force would never end.
  row.follows = follows;
  row.follow_factor = factor;
  return row;
}

setting_row always_written(setting_row row) {
  row.always_written = true;
  return row;
}

// A row for something that is not a number. Its accessors are null, so a caller must test get or
// set before calling it; value_in_force reports such a row as absent and is_default as not at its
// default. The 0 to 0 range only fills the fields.
setting_row block(const char* key, const char* label, setting_group group, setting_kind kind,
                  bool written, const char* hint) {
  return setting_row{key,     label, group, kind, setting_unit::none, std::nullopt, 0, 0,
                     nullptr, 1.0,   {},    written, hint,              nullptr,      nullptr};
}

using s = emitter_settings;
using group = setting_group;
using unit = setting_unit;

std::vector<setting_row> make_table() {
  // The order of the rows is the order files hold the settings in, so moving a row changes the
  // files written. Defaults that a float cannot hold exactly are spelled as widened floats, such
  // as double(0.05f), to match the field bit for bit; 0.5 or 8 need no such care.
  return {
      // The first files' settings, always written, in their order.
      always_written(real<&s::dir>(
          "dir", "Direction", group::motion, unit::radians, {pi, -any_float, any_float},
          "The force pushes particles away from this direction: 0 drifts left, 90 down, 180 "
          "right, 270 up")),
      always_written(real<&s::g>(
          "g", "Force", group::motion, unit::per_step, {double(0.05f), -any_float, any_float},
          "Every step adds force x 0.005 view units per step to each particle's velocity; a "
          "negative force pulls toward the direction")),
      always_written(whole<&s::emit_rate>("emit_rate", "Emit Rate", group::emission,
                                          unit::per_step, {2, int_low, int_high},
                                          "Particles born each step; 0 or less emits none")),
      always_written(real<&s::speed>(
          "speed", "Speed", group::launch, unit::per_step, {0.5, -any_float, any_float},
          "Launch speed: a new particle moves speed x 0.005 view units per step")),
      whole<&s::lifespan>("lifespan", "Lifespan", group::life, unit::steps,
                          {120, int_low, int_high},
                          "Steps a particle is drawn for before it vanishes"),

      // Where the emitter stands.
      numeric("position_x", "Position X", group::shape, setting_kind::real, unit::view_units,
              {0, -far, far}, "Where particles are born, across: the wide view shows -4 to 4",
              get_position_x, set_position_x),
      numeric("position_y", "Position Y", group::shape, setting_kind::real, unit::view_units,
              {0, -far, far}, "Where particles are born, up: the wide view shows -3 to 3",
              get_position_y, set_position_y),

      // Emission.
      following(real<&s::rate>("rate", "Rate", group::emission, unit::per_second,
                               {std::nullopt, 0, 1e7},
                               "Particles born each second, fractions too (0.5: one every two "
                               "seconds); wins over the emit rate"),
                "emit_rate", 60.0),
      real<&s::rate_per_distance>("rate_per_distance", "Rate per Distance", group::emission,
                                  unit::per_view_unit, {0, 0, 1e6},
                                  "Particles born for each view unit the emitter moves along its "
                                  "path, on top of the rate: trails that show only while moving"),
      whole<&s::burst_count>("burst_count", "Burst", group::emission, unit::particles,
                             {0, 0, int_high},
                             "Particles born at once at the start of each cycle and then every "
                             "burst interval, on top of the rate"),
      whole<&s::burst_every>("burst_every", "Burst Every", group::emission, unit::steps,
                             {0, 0, int_high},
                             "Steps between bursts; 0 bursts once a cycle"),
      whole<&s::duration>("duration", "Duration", group::emission, unit::steps, {0, 0, int_high},
                          "Steps a cycle emits for; 0 emits for ever"),
      whole<&s::delay>("delay", "Delay", group::emission, unit::steps, {0, 0, int_high},
                       "Steps before a cycle starts emitting"),
      flag<&s::loop>("loop", "Loop", group::emission, true,
                     "Start a new cycle once the last one's particles have died; off plays the "
                     "effect once"),
      flag<&s::prewarm>("prewarm", "Prewarm", group::emission, false,
                        "Start as if the effect had already run for a longest lifespan"),
      whole<&s::seed>("seed", "Seed", group::emission, unit::none, {std::nullopt, 0, 4294967295.0},
                      "Where the random sequence starts: another seed, another variation of "
                      "the same effect"),

      // Shape.
      choice<&s::shape>("shape", "Shape", group::shape, {"point", "line", "rectangle", "ellipse"},
                        "Where particles are born around the position"),
      real<&s::shape_width>("shape_width", "Width", group::shape, unit::view_units, {0, 0, far},
                            "The line's length, or the rectangle's or ellipse's width"),
      real<&s::shape_height>("shape_height", "Height", group::shape, unit::view_units,
                             {0, 0, far}, "The rectangle's or ellipse's height"),
      real<&s::shape_angle>("shape_angle", "Angle", group::shape, unit::radians, {0, -far, far},
                            "Turns the shape counter-clockwise"),
      real<&s::shape_fill>("shape_fill", "Fill", group::shape, unit::fraction, {1, 0, 1},
                           "1 fills the rectangle or ellipse, 0 keeps to its outline, between: "
                           "a band of that fraction of the size inward"),

      // Launch.
      real<&s::launch_dir>("launch_dir", "Launch Direction", group::launch, unit::radians,
                           {pi, -far, far},
                           "The middle of the launch cone: 0 right, 90 up, 180 left, 270 down"),
      real<&s::spread>("spread", "Spread", group::launch, unit::radians, {full_turn, 0, full_turn},
                       "The launch cone's width: 360 launches all around"),
      following(real<&s::speed_max>("speed_max", "Speed Max", group::launch, unit::per_step,
                                    {std::nullopt, -far, far},
                                    "Launch speeds are spread evenly up to this"),
                "speed"),

      // Life.
      following(whole<&s::lifespan_max>("lifespan_max", "Lifespan Max", group::life, unit::steps,
                                        {std::nullopt, int_low, int_high},
                                        "Lifespans are spread evenly up to this, in whole steps"),
                "lifespan"),

      // Motion.
      real<&s::drag>("drag", "Drag", group::motion, unit::fraction, {0, 0, 0.9999},
                     "The fraction of its velocity a particle loses each step"),

      // Size.
      real<&s::size>("size", "Size", group::size, unit::view_units, {double(0.2f), 0, 1000},
                     "A new particle's width"),
      following(real<&s::size_max>("size_max", "Size Max", group::size, unit::view_units,
                                   {std::nullopt, 0, 1000},
                                   "Start widths are spread evenly up to this"),
                "size"),
      real<&s::growth>("growth", "Growth", group::size, unit::fraction, {double(0.0045f), -0.5, 1},
                       "How much a particle grows each step, relative to its size; negative "
                       "shrinks. Ignored while there is a size curve"),
      real<&s::aspect>("aspect", "Aspect", group::size, unit::times, {1, 0.01, 100},
                       "A particle's width over its height: 3 draws a streak three times as "
                       "long as it is wide"),

      // Rotation.
      real<&s::rotation>("rotation", "Rotation", group::rotation, unit::radians, {0, -far, far},
                         "A new particle's angle, counter-clockwise"),
      following(real<&s::rotation_max>("rotation_max", "Rotation Max", group::rotation,
                                       unit::radians, {std::nullopt, -far, far},
                                       "Start angles are spread evenly up to this"),
                "rotation"),
      real<&s::spin>("spin", "Spin", group::rotation, unit::radians_per_step, {0, -far, far},
                     "How far a particle turns each step"),
      following(real<&s::spin_max>("spin_max", "Spin Max", group::rotation,
                                   unit::radians_per_step, {std::nullopt, -far, far},
                                   "Spins are spread evenly up to this"),
                "spin"),
      flag<&s::align>("align", "Align to Motion", group::rotation, false,
                      "Turns each particle to its velocity; the rotation adds to that"),

      // Rendering and the texture's pictures.
      choice<&s::blend>("blend", "Blend", group::rendering, {"normal", "additive"},
                        "Additive adds each particle's light to what is under it: glows, "
                        "fire, sparks"),
      real<&s::zoom>("zoom", "Zoom", group::rendering, unit::view_units, {8, 0.01, far},
                     "The width of the view the effect is designed at: 8 shows -4 to 4 across, "
                     "4 the middle half at twice the size; pictures and exports show the same"),
      whole<&s::frames_x>("frames_x", "Pictures Across", group::texture, unit::none, {1, 1, 256},
                          "The texture is a grid of pictures this many wide"),
      whole<&s::frames_y>("frames_y", "Pictures Down", group::texture, unit::none, {1, 1, 256},
                          "The texture is a grid of pictures this many high"),
      choice<&s::frame_mode>("frame_mode", "Pictures", group::texture, {"life", "random", "loop"},
                             "life plays the pictures once over the particle's life, random "
                             "gives each particle one, loop plays them at the picture rate"),
      real<&s::frame_rate>("frame_rate", "Picture Rate", group::texture, unit::pictures_per_step,
                           {1, 0, 1000}, "Pictures per step in the loop mode"),

      // The blocks and the texture, as the first files hold them.
      block("texture_file", "Texture", group::texture, setting_kind::texture, true,
            "The particle's picture"),
      block("color_fun", "Colour over Life", group::colour, setting_kind::colours, true,
            "The colour and opacity over the particle's life"),
      // After the colour map, so that a reader that knows only the colour map
      // never meets this block before its own.
      block("size_fun", "Size over Life", group::size, setting_kind::sizes, false,
            "The size over the particle's life, as a factor of its start size; while there is "
            "one, growth is ignored"),
      // After both maps, for the same reason.
      block("path_fun", "Path", group::shape, setting_kind::path, false,
            "The emitter's recorded motion, one place a step or, simplified, the places it "
            "passes at their steps, replayed from the start of each cycle and added to the "
            "position"),
  };
}

// Stricter than ==, which calls 0 and -0 equal: here a position of -0 differs from the default 0.
// Two NaNs with the same bits are equal, which == would deny.
bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

const char* group_name(setting_group group) {
  // There is no default case, so a compiler that checks switches over enums can point out a group
  // added without a name.
  switch (group) {
    case setting_group::emission: return "Emission";
    case setting_group::shape: return "Shape";
    case setting_group::launch: return "Launch";
    case setting_group::life: return "Life";
    case setting_group::motion: return "Motion";
    case setting_group::size: return "Size";
    case setting_group::rotation: return "Rotation";
    case setting_group::colour: return "Colour";
    case setting_group::texture: return "Texture";
    case setting_group::rendering: return "Rendering";
  }
  // Reached only by a number cast to the enum that matches none of its groups.
  return "";
}

// A local static is built once, on the first call, even when several threads make it together. The
// table is const and is never rebuilt, so pointers to its rows stay valid while the program runs.
const std::vector<setting_row>& setting_table() {
  static const std::vector<setting_row> table = make_table();
  return table;
}

const setting_row* find_setting(std::string_view key) {
  for (const setting_row& row : setting_table()) {
    // Compares the characters, not the addresses, so the key may come from text just read from a
    // file. Case matters, and of two rows with one key the first would win.
    if (key == row.key) return &row;
  }
  return nullptr;
}

// Example: with emit_rate at 2 and rate absent, rate stands at 2 x 60 = 120 per second. Once rate
// has a value of its own, that value is returned as it is, without the factor.
std::optional<double> value_in_force(const setting_row& row, const emitter_settings& settings) {
  if (!row.get) return std::nullopt;
  if (const std::optional<double> own = row.get(settings)) return own;
  // The seed ends here while absent: it has no value and follows nothing.
  if (!row.follows) return std::nullopt;
  const setting_row* followed = find_setting(row.follows);
  // Asks for the followed row's value in force, not just its own, so a followed row may itself
  // follow another.
  const std::optional<double> base = followed ? value_in_force(*followed, settings) : std::nullopt;
  if (!base) return std::nullopt;
  return *base * row.follow_factor;
}

bool accepts(const setting_row& row, double value) {
  // Written as a negated test so that NaN is refused along with numbers out of range; infinities
  // fail too, since the table's bounds are finite.
  if (!(value >= row.lowest && value <= row.highest)) return false;
  if (row.kind == setting_kind::real) return true;
  // Whole numbers, flags and choices must have no fraction: for a choice of four names 3 passes,
  // while 2.5 fails here and 4 fails the range above.
  return std::floor(value) == value;
}

// The answer may depend on a second setting: speed_max at 0.5 is at its default while speed is
// 0.5, and no longer is once speed becomes 0.75, although speed_max itself has not changed.
bool is_default(const setting_row& row, const emitter_settings& settings) {
  if (!row.get) return false;
  const std::optional<double> own = row.get(settings);
  // A plain field always gives a value, so only an optional one that is unset ends here.
  if (!own) return true;
  if (row.default_value) return same_bits(*own, *row.default_value);
  // A value equal to the one it follows stands where the absent one would.
  const std::optional<double> followed = row.follows ? value_in_force(*find_setting(row.follows), settings)
                                                     : std::nullopt;
  // A rate of 120 beside an emit_rate of 2 matches the followed 120 and counts as default. A seed
  // follows nothing, so any seed that is set, 0 included, does not.
  return followed && same_bits(*own, *followed);
}

}  // namespace brismere
