#pragma once

namespace brismere {

// A shader program that draws particles as the fixed pipeline draws them
// (their texture, where the bound texture has a picture, times their colour,
// into the first draw buffer) while adding one level (1/255) to the second
// draw buffer for every fragment, whatever its colour or alpha: a frame's
// picture and its overdraw from one pass over the particles, where drawing
// the coverage apart (particle_batch::draw_coverage) costs the drawing
// twice. Fixed-function vertex processing stays: the corners land exactly
// where they land in the view. Create, use and destroy it with the same
// context current.
class fragment_counting_program {
 public:
  // Throws std::runtime_error with the compiler's words when the renderer
  // cannot build it.
  fragment_counting_program();
  ~fragment_counting_program();
  fragment_counting_program(const fragment_counting_program&) = delete;
  fragment_counting_program& operator=(const fragment_counting_program&) = delete;

  // While one lives, the program draws and the second draw buffer, cleared
  // to no layers, adds what it is given; the program and blending in use
  // before come back afterwards.
  class counting {
   public:
    explicit counting(const fragment_counting_program& program);
    ~counting();
    counting(const counting&) = delete;
    counting& operator=(const counting&) = delete;

   private:
    int previous_program_ = 0;
  };

  // The fixed pipeline draws a texture without a picture (texture 0, or a
  // name whose image never loaded) as no texture at all; a shader would
  // sample black. Call with each texture bound, while counting.
  void follow_bound_texture() const;

 private:
  unsigned program_ = 0;
  int textured_ = -1;
};

}  // namespace brismere
