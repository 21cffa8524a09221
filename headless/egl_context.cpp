/*
 * Makes an OpenGL context current without a window system. The constructor finds a display,
 * chooses a configuration, creates the context and binds it in that order, since the later calls
 * need the handles the earlier ones return. A step that is refused goes through fail, which throws
 * with EGL's error code.
 */
#include "headless/egl_context.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace brismere {

namespace {

// Matches whole words of the space-separated list: "EGL_EXT_platform" is not found in
// "EGL_EXT_platform_device", because the character after the match is an underscore.
bool has_extension(const char* extensions, const char* name) {
  if (!extensions) return false;
  const std::size_t length = std::strlen(name);
  for (const char* at = std::strstr(extensions, name); at; at = std::strstr(at + 1, name)) {
    const bool starts = at == extensions || at[-1] == ' ';
    const bool ends = at[length] == '\0' || at[length] == ' ';
    if (starts && ends) return true;
  }
  return false;
}

// A display on which nothing is shown: Mesa's surfaceless platform first,
// then an EGL device of another driver.
EGLDisplay headless_display() {
  // Without a display this asks for the client extensions; the answer is null where EGL has no
  // such list, and has_extension takes null as not found.
  const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  auto get_display = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!get_display) return EGL_NO_DISPLAY;
  if (has_extension(client, "EGL_MESA_platform_surfaceless")) {
    EGLDisplay display = get_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
  }
  auto query_devices =
      reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
  // eglGetProcAddress may return a pointer for a function that is not supported, so the extension
  // is checked as well.
  if (has_extension(client, "EGL_EXT_platform_device") && query_devices) {
    EGLDeviceEXT device = nullptr;
    EGLint count = 0;
    if (query_devices(1, &device, &count) && count > 0) {
      EGLDisplay display = get_display(EGL_PLATFORM_DEVICE_EXT, device, nullptr);
      if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    }
  }
  return EGL_NO_DISPLAY;
}

// eglGetError tells only of the latest EGL call, so call this before any other EGL function.
[[noreturn]] void fail(const std::string& what) {
  char code[16];
  std::snprintf(code, sizeof code, "%#x", unsigned(eglGetError()));
  throw std::runtime_error("cannot render without a display: " + what + " (EGL error " + code +
                           ")");
}

}  // namespace

egl_context::egl_context() {
  EGLDisplay display = headless_display();
  if (display == EGL_NO_DISPLAY) fail("no EGL platform without a window system was found");
  display_ = display;
  // A constructor that throws never gets its destructor run, so the handler below must release
  // what was made so far.
  try {
    if (!eglBindAPI(EGL_OPENGL_API)) fail("EGL offers no desktop OpenGL");
    // No surface is ever made, so any surface type will do (the default asks
    // for windows, which this platform has none of).
    const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, 0, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    if (!eglChooseConfig(display, wanted, &config, 1, &configs) || configs < 1)
      fail("no OpenGL configuration");
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
    if (context == EGL_NO_CONTEXT) fail("the OpenGL context could not be made");
    context_ = context;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
      fail("the OpenGL context cannot be used without a surface");
  } catch (...) {
    if (context_) eglDestroyContext(display, context_);
    eglTerminate(display);
    throw;
  }
}

egl_context::~egl_context() {
  // A context that is still current is not destroyed until it is released, so it is unbound first.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
  eglTerminate(display_);
  eglReleaseThread();
}

}  // namespace brismere
