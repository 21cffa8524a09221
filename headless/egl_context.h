#pragma once

namespace brismere {

// An OpenGL context made without any display or window, current on this
// thread for the object's life: Mesa's surfaceless platform (which uses a GPU
// where it finds one and its software renderer otherwise), else the first
// EGL device another vendor's driver offers. It draws only into framebuffer
// objects. The constructor throws std::runtime_error saying what failed.
class egl_context {
 public:
  egl_context();
  ~egl_context();
  egl_context(const egl_context&) = delete;
  egl_context& operator=(const egl_context&) = delete;

 private:
  void* display_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace brismere
