#pragma once

// Brismere runtime: plays the particle effects the Brismere editor makes,
// particle for particle as the editor shows them.
//
// Load an effect (a .spe file or its text) once, then make as many instances
// of it as the game needs. Each instance is a running emitter with its own
// particles and its own random sequence, which starts where the editor's
// starts (the effect's seed, its prewarm): an instance stepped N times holds
// exactly the particles the editor shows N frames after it starts the
// effect. Instances share nothing,
// so they may live on different threads; one instance is not safe to use
// from two threads at once.
//
// The runtime never opens an image. An effect names its textures; the game
// resolves the names and loads the images itself, and draws each particle as
// a quad textured with the image of its texture index, tinted with its
// colour (texture colour times particle colour), blended as the effect's
// blend() says over what is behind it, oldest particle first.
//
// Reading the particles: instance::live_particles shows the live ones where
// the instance keeps them, for nothing a particle: their positions, edges,
// angles, colours and textures, all a game draws with unless the effect
// uses a flipbook texture. instance::drawn_particles shows
// them as records ready for a vertex buffer (drawn_particle), turned and
// showing their flipbook pictures, for any effect; a game that reads them
// after every step gets them made within the step, while the particles are
// in the cache. instance::read_particles copies those records into the
// game's own buffer; instance::particle reads one particle at a time.
//
// Coordinates are the editor's view units: x to the right, y up, the
// emitter at (0, 0) unless moved. The editor's wide view shows
// x in [-4, 4] and y in [-3, 3].
//
// Everything here is in namespace brismere; nothing throws except the loads.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#define BRISMERE_RUNTIME_API __attribute__((visibility("default")))

namespace brismere {

// The version of the runtime these headers belong to.
inline constexpr int version_major = 1;
inline constexpr int version_minor = 0;
inline constexpr int version_patch = 0;

// Why an effect could not be loaded. what() names the file (or the name
// given to a text) and the fault, e.g.
//   cannot open emitter file "fire.spe": No such file or directory
//   "fire.spe" holds no effect: there is no <standard_emitter> block
class BRISMERE_RUNTIME_API load_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A colour with 8 bits a channel, alpha last; 255 is opaque.
struct rgba8 {
  std::uint8_t r;
  std::uint8_t g;
  std::uint8_t b;
  std::uint8_t a;
};

// A point in view units.
struct point2 {
  float x;
  float y;
};

// A rectangle of a texture image in texture coordinates: u across from the
// image's left edge (0) to its right edge (1), v down from its top row (0)
// to its bottom row (1).
struct texture_rect {
  float u0;
  float v0;
  float u1;
  float v1;
};

// How particles are laid over what is behind them (and over each other):
// normal is "source alpha, one minus source alpha"; additive, "source
// alpha, one", adds each particle's light (colour times alpha) to what is
// beneath it, in any order.
enum class blend_mode : std::uint8_t { normal, additive };

// One live particle as it is drawn, as instance::read_particles gives it: a
// quad by its four corners, the part of its texture that fills it, its
// colour and its texture. Corner k takes the texture coordinates
//   0: (u0, v0)   1: (u1, v0)   2: (u1, v1)   3: (u0, v1)
// that is, the image's top-left, top-right, bottom-right and bottom-left
// corners, in that order around the quad. The editor draws the quad as the
// triangles (0, 1, 2) and (0, 2, 3).
//
// Corner 0 is the quad's top left before it is turned: a particle that turns
// (rotation, spin, or aligned to its velocity) has its corners turned about
// its position, and a streak is longer than it is wide. The rectangle is the
// whole texture (0, 0, 1, 1), or for a flipbook texture (a grid of pictures)
// the picture the particle shows now.
struct drawn_particle {
  point2 corners[4];
  texture_rect uv;
  rgba8 color;
  // Index into effect::texture_names().
  std::uint32_t texture;
};

// One live particle as an upright rectangle (left < right, bottom < top)
// with a colour and a texture, the whole image with its top row at the top
// edge: the quad before it is turned and without its flipbook picture.
// Right for effects that neither turn particles nor use a flipbook;
// drawn_particle (read_particles) is right for every effect.
struct particle_quad {
  float left;
  float top;
  float right;
  float bottom;
  rgba8 color;
  // Index into effect::texture_names().
  std::size_t texture;
};

// The live particles' records in drawing order, oldest first, as
// instance::drawn_particles shows them: a view of records the instance holds,
// not a copy. Valid until that instance next steps, restarts, is assigned
// to, moved from or destroyed; moving its emitter leaves it valid.
//   for (const brismere::drawn_particle& p : running.drawn_particles()) ...
class drawn_particles_view {
 public:
  drawn_particles_view(const drawn_particle* first, std::size_t count)
      : first_(first), count_(count) {}
  // Null when there are no particles.
  const drawn_particle* data() const { return first_; }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const drawn_particle& operator[](std::size_t index) const { return first_[index]; }
  const drawn_particle* begin() const { return first_; }
  const drawn_particle* end() const { return first_ + count_; }

 private:
  const drawn_particle* first_;
  std::size_t count_;
};

// How far a particle's rectangle reaches from its position, in view units,
// before it is turned: left < right, bottom < top.
struct particle_edges {
  float left;
  float top;
  float right;
  float bottom;
};

// The live particles in drawing order, oldest first, as instance::live_particles
// shows them: the instance's own particles where it keeps them, not records
// made from them, so the view costs the same for any number of particles.
// Each element holds a particle's whole state; the view reads the fields a
// game draws with. Valid as long as a drawn_particles_view is: until that
// instance next steps, restarts, is assigned to, moved from or destroyed.
//
// Particle i is drawn as the rectangle position(i) + edges(i), turned by
// angle(i) about position(i), showing the whole texture, unless the effect
// uses_flipbook(). The editor turns it in double precision (c, s the cosine
// and sine of the angle, (edge_x, edge_y) a corner of the edges):
//   x = float(position.x + (edge_x * c - edge_y * s))
//   y = float(position.y + (edge_x * s + edge_y * c))
// and an unturned one (angle 0) is the single-precision sums rectangle(i)
// gives.
//
// The fields may lie elsewhere in another version of the runtime: read them
// through the accessors, or through layout() to hand the elements as they
// stand to the graphics side, e.g. as instanced vertex attributes:
//   const brismere::live_particles_view live = running.live_particles();
//   glBufferData(GL_ARRAY_BUFFER, live.size() * live.layout().stride, live.data(),
//                GL_STREAM_DRAW);
//   glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, live.layout().stride,
//                         reinterpret_cast<const void*>(live.layout().position));
class live_particles_view {
 public:
  // Byte offsets of the fields within an element, and the bytes from one
  // element to the next.
  struct field_layout {
    std::size_t stride;
    // point2
    std::size_t position;
    // particle_edges
    std::size_t edges;
    // float
    std::size_t rotation;
    // point2: view units a step
    std::size_t velocity;
    // rgba8
    std::size_t color;
    // std::uint32_t, an index into effect::texture_names()
    std::size_t texture;
  };

  // `aligned`: the effect turns each particle to the direction it moves in.
  live_particles_view(const void* first, std::size_t count, const field_layout& layout,
                      bool aligned)
      : first_(static_cast<const unsigned char*>(first)),
        count_(count),
        layout_(layout),
        aligned_(aligned) {}
  // The first element; null when there are no particles.
  const void* data() const { return first_; }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const field_layout& layout() const { return layout_; }

  point2 position(std::size_t index) const { return field<point2>(index, layout_.position); }
  particle_edges edges(std::size_t index) const {
    return field<particle_edges>(index, layout_.edges);
  }
  // Radians, counter-clockwise; 0 unless the effect turns its particles.
  float rotation(std::size_t index) const { return field<float>(index, layout_.rotation); }
  // How far it moves in the next step.
  point2 velocity(std::size_t index) const { return field<point2>(index, layout_.velocity); }
  // The particles are turned to the direction they move in, besides their
  // rotation (the effect's align).
  bool aligned() const { return aligned_; }
  // Radians, counter-clockwise, that the particle is turned by: its
  // rotation, plus the direction of its velocity when aligned(), exactly as
  // the editor works it out.
  double angle(std::size_t index) const {
    const double turned = rotation(index);
    if (!aligned_) return turned;
    const point2 moving = velocity(index);
    return turned + std::atan2(double(moving.y), double(moving.x));
  }
  rgba8 color(std::size_t index) const { return field<rgba8>(index, layout_.color); }
  std::uint32_t texture(std::size_t index) const {
    return field<std::uint32_t>(index, layout_.texture);
  }
  // The particle's upright rectangle, exactly what instance::particle gives.
  particle_quad rectangle(std::size_t index) const {
    const point2 at = position(index);
    const particle_edges reach = edges(index);
    return {at.x + reach.left,  at.y + reach.top,  at.x + reach.right,
            at.y + reach.bottom, color(index),      texture(index)};
  }

 private:
  template <typename Field>
  Field field(std::size_t index, std::size_t offset) const {
    Field value;
    std::memcpy(&value, first_ + index * layout_.stride + offset, sizeof value);
    return value;
  }

  const unsigned char* first_;
  std::size_t count_;
  field_layout layout_;
  bool aligned_;
};

// A loaded effect: the emitter's parameters and colours, read once. Cheap to
// copy (copies share the loaded data, which never changes).
class BRISMERE_RUNTIME_API effect {
 public:
  // Reads a .spe file. Throws load_error when it cannot be read or holds no
  // effect. Values the file lacks or spoils keep the editor's defaults, as
  // when the editor opens it.
  static effect from_file(const std::string& path);

  // The same from the text of a .spe file; `name` stands for the text in
  // errors.
  static effect from_text(const std::string& text, const std::string& name = "text");

  // The texture names as the file holds them, e.g.
  // "particle_images\particle8.rgb": relative to where the effect is played
  // from, with backslashes between folders. Never empty.
  const std::vector<std::string>& texture_names() const;

  // How the effect's particles are blended (the same for all of them).
  blend_mode blend() const;

  // True when the effect's texture is a flipbook (a grid of pictures) and
  // each particle shows one picture of it: live_particles does not say
  // which, so draw such an effect from drawn_particles. Otherwise every
  // particle shows the whole texture and live_particles holds all a game
  // draws with.
  bool uses_flipbook() const;

 private:
  friend class instance;
  struct data;
  static effect parse(const std::string& text, const std::string& name);
  explicit effect(std::shared_ptr<const data> loaded);
  std::shared_ptr<const data> data_;
};

// A running effect. Copying an instance copies its particles and the state
// of its random sequence: the copy goes on exactly as the original would.
class BRISMERE_RUNTIME_API instance {
 public:
  // The effect at its start: no particles yet, the first step emits the
  // first ones; or, for an effect that prewarms, already at its steady
  // state. A moved-from instance may only be assigned to or destroyed.
  explicit instance(const effect& source);
  ~instance();
  instance(const instance& other);
  instance& operator=(const instance& other);
  instance(instance&& other) noexcept;
  instance& operator=(instance&& other) noexcept;

  // One frame of the editor: emits, then moves, ages and recolours every
  // particle and drops those that outlived their lifespan.
  void step();

  // Back to the state just after construction: the effect at its start,
  // the random sequence from its seed. The emitter stays where it was moved
  // to.
  void restart();

  // True once an effect that plays once (a one-shot) has played out and its
  // last particle has died: it shows nothing more until restarted. Never
  // true for an effect that loops.
  bool finished() const;

  // Where new particles appear from now on; live particles keep moving
  // from where they are. An effect with a recorded path goes on following
  // it, laid from this place.
  void move_emitter(float x, float y);
  float emitter_x() const;
  float emitter_y() const;

  // The live particles, oldest first (draw them in this order).
  std::size_t particle_count() const;

  // The live particles as drawn_particle records, in drawing order, turned
  // and showing their flipbook pictures exactly as the editor draws them:
  // the same records read_particles copies. The view is valid until the
  // next step(), restart(), or assignment to, move from or destruction of
  // this instance. The fastest way to read them: the first call after a
  // step that did not make them makes them in one pass (what read_particles
  // costs); from then on, as long as each step is followed by a call, the
  // step makes them while it updates the particles, and the call only
  // returns them (make bench: runtime_benchmark). A step after which
  // nobody called makes no records at the next step, so a game that stops
  // reading stops paying. Upload them in one go:
  //   const brismere::drawn_particles_view drawn = running.drawn_particles();
  //   glBufferData(GL_ARRAY_BUFFER, drawn.size() * sizeof(brismere::drawn_particle),
  //                drawn.data(), GL_STREAM_DRAW);
  drawn_particles_view drawn_particles();

  // The live particles as the instance holds them, in drawing order: the
  // fastest read, which makes and copies nothing, whatever the number of
  // particles, and right for every effect that does not use_flipbook()
  // (drawn_particles for those). Valid until the next step(), restart(), or
  // assignment to, move from or destruction of this instance.
  //   const brismere::live_particles_view live = running.live_particles();
  //   for (std::size_t i = 0; i < live.size(); ++i) draw(live.rectangle(i), live.angle(i));
  live_particles_view live_particles() const;

  // Copies the live particles from the `first` one on, in drawing order,
  // into `out`, at most `capacity` of them, and returns how many it copied
  // (none when `first` is not below particle_count()), turned and showing
  // their flipbook pictures exactly as the editor draws them, as
  // drawn_particles shows them. One call for any number, and for particles
  // that do not turn and show the whole texture little beyond copying the
  // record; it makes the records from the particles each time, where
  // drawn_particles lets the step make them. All of them at once:
  //   std::vector<brismere::drawn_particle> drawn(running.particle_count());
  //   running.read_particles(drawn.data(), drawn.size());
  // or a vertex buffer's worth at a time, with `first` moving on.
  std::size_t read_particles(drawn_particle* out, std::size_t capacity,
                             std::size_t first = 0) const;

  // One particle: `index` below particle_count(). The same colour and
  // texture as read_particles gives it, and the same corners while it is
  // not turned.
  particle_quad particle(std::size_t index) const;

  const effect& source() const;

 private:
  struct state;
  std::unique_ptr<state> state_;
};

}  // namespace brismere
