/*
 * Loads image files into OpenGL textures and remembers, for each texture name, which file it came
 * from and how that file looked. Loading fills this record, deleting a texture drops it, and
 * reload_textures walks it to find files to read again. Both loading and reloading upload through
 * the same helper, so a texture keeps its name when its picture changes.
 */
#include "render/gl_texture_loader.h"

#include <filesystem>
#include <system_error>

#include <GL/gl.h>
#include <GL/glu.h>

#include "textures/image_open_failed.h"
#include "images/image_error.h"
#include "images/image_file.h"
#include "textures/texture_location.h"

namespace brismere {

namespace {

struct texture_formats {
  GLint internal_format;
  GLenum format;
};

// Internal format and pixel format for each channel count; false for counts
// OpenGL has no pixel format for.
bool formats_for(int channels, texture_formats& formats) {
  switch (channels) {
    // For one and two channels the internal format is the plain component count, which OpenGL
    // accepts there.
    case 1: formats = {1, GL_LUMINANCE}; return true;
    case 2: formats = {2, GL_LUMINANCE_ALPHA}; return true;
    case 3: formats = {GL_RGB8, GL_RGB}; return true;
    case 4: formats = {GL_RGBA8, GL_RGBA}; return true;
    default: return false;
  }
}

// Gives `image` to `texture`, replacing whatever image it had.
void upload(const pixel_image& image, std::uint32_t texture) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  texture_formats formats;
  if (!formats_for(image.channels, formats)) return;
  GLint alignment = 4;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  // With the default alignment of 4, OpenGL would step 16 bytes for a row of 5 RGB pixels, which
  // holds only 15, and the picture would come out skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gluBuild2DMipmaps(GL_TEXTURE_2D, formats.internal_format, image.width, image.height,
                    formats.format, GL_UNSIGNED_BYTE, image.pixels.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

}  // namespace

std::string gl_texture_loader::locate(const std::string& name) {
  return texture_file_path(name, emitter_folder_).string();
}

std::uint32_t gl_texture_loader::generate_texture_name() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  return texture;
}

void gl_texture_loader::load_texture_image(const std::string& file, std::uint32_t texture) {
  // Stamped before reading, so that a write during the load still shows as a change later.
  const file_stamp stamp = stamp_of(file);
  pixel_image image;
  try {
    image = load_image(file);
  } catch (const image_error& failure) {
    last_fault_ = failure.what();
    throw oxel::oxel_error::image_open_failed(file);
  }
  last_fault_.clear();
  upload(image, texture);
  // Watched by its full path: a later change of working folder must not make
  // the file look gone.
  std::error_code no_full_path;
  std::filesystem::path watched = std::filesystem::absolute(file, no_full_path);
  if (no_full_path) watched = file;
  sources_[texture] = {watched.string(), stamp, stamp, false};
}

void gl_texture_loader::delete_texture(std::uint32_t texture) {
  // Forgotten first, so that no later reload uploads into a name OpenGL may have given out again.
  sources_.erase(texture);
  const GLuint name = texture;
  glDeleteTextures(1, &name);
}

gl_texture_loader::reload_result gl_texture_loader::reload_textures(bool every_texture) {
  reload_result result;
  std::vector<std::string>& faults = result.faults;
  for (auto& [texture, source] : sources_) {
    const file_stamp now = stamp_of(source.file);
    if (!every_texture) {
      // Say a file read at stamp A now shows B: the first call only notes B, and the second,
      // seeing B again, reads it.
      const bool settled = now == source.seen;
      source.seen = now;
      if (now == source.read || !settled) continue;
    }
    // Recorded before the attempt, so that a file that fails is not tried on every call while its
    // stamp stays the same.
    source.read = now;
    source.seen = now;
    result.any_read = true;
    try {
      upload(load_image(source.file), texture);
      source.failing = false;
    } catch (const image_error& failure) {
      if (every_texture || !source.failing) faults.push_back(failure.what());
      source.failing = true;
    }
  }
  return result;
}

}  // namespace brismere
