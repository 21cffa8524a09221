#include "render/gl_texture_loader.h"

#include <filesystem>
#include <fstream>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "textures/image_open_failed.h"
#include "textures/texture_cache.h"
#include "images/image_file.h"
#include "view/test_gl_canvas.h"
#include "tests/gui/gui_harness.h"
#include "tests/images/test_images.h"

namespace brismere {

namespace {

class GlTextureLoader : public testing::Test {
 protected:
  void SetUp() override {
    TestGLCanvas* canvas = gui::shown_canvas();
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(canvas->MakeContextCurrent());
  }

  std::string saved(const std::string& name, const pixel_image& image) {
    const std::string file = folder.file(name);
    save_image(file, image);
    return file;
  }

  static GLint level_0(GLenum parameter) {
    GLint value = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, parameter, &value);
    return value;
  }

  // Level 0 of the bound texture as RGBA, bottom row first.
  static pixel_image texels() {
    pixel_image image(level_0(GL_TEXTURE_WIDTH), level_0(GL_TEXTURE_HEIGHT), 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
  }

  scratch_folder folder;
  gl_texture_loader loader;
};

// How OpenGL reads a texture of 1 to 4 channels back as RGBA: luminance
// goes to red alone, a missing alpha reads 255.
pixel_image as_rgba(const pixel_image& image) {
  pixel_image rgba(image.width, image.height, 4);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* in = image.pixel(x, y);
      std::uint8_t* out = rgba.pixel(x, y);
      const bool grey = image.channels < 3;
      for (int c = 0; c < 3; ++c) out[c] = grey ? (c == 0 ? in[0] : 0) : in[c];
      out[3] = image.channels == 2 || image.channels == 4 ? in[image.channels - 1] : 255;
    }
  return rgba;
}

TEST_F(GlTextureLoader, ChannelCountChoosesLuminanceLuminanceAlphaRgbOrRgba) {
  struct channel_case {
    int channels;
    GLint internal_format;
    bool luminance, colour, alpha;
  };
  const channel_case cases[] = {
      {1, 1, true, false, false},
      {2, 2, true, false, true},
      {3, GL_RGB8, false, true, false},
      {4, GL_RGBA8, false, true, true},
  };
  for (const channel_case& c : cases) {
    SCOPED_TRACE(c.channels);
    // Power-of-two sides: the mipmap builder uploads level 0 unscaled.
    const pixel_image source = patterned_image(8, 4, c.channels);
    const std::uint32_t texture = loader.generate_texture_name();
    loader.load_texture_image(saved("c" + std::to_string(c.channels) + ".rgb", source), texture);

    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<std::uint32_t>(bound), texture);
    EXPECT_EQ(level_0(GL_TEXTURE_INTERNAL_FORMAT), c.internal_format);
    EXPECT_EQ(level_0(GL_TEXTURE_LUMINANCE_SIZE) > 0, c.luminance);
    EXPECT_EQ(level_0(GL_TEXTURE_RED_SIZE) > 0, c.colour);
    EXPECT_EQ(level_0(GL_TEXTURE_ALPHA_SIZE) > 0, c.alpha);
    GLint filter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    EXPECT_EQ(filter, GL_LINEAR);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filter);
    EXPECT_EQ(filter, GL_LINEAR);
    // Bottom row of the file is texture row t = 0: no flipping.
    EXPECT_TRUE(same_pixels(texels(), as_rgba(source)));
    EXPECT_TRUE(loader.last_fault().empty());
  }
}

// 150 bytes a row is no multiple of OpenGL's default 4-byte row alignment:
// without unpack alignment 1 every row would start 2 bytes later than the
// one before, and the picture would lean.
TEST_F(GlTextureLoader, FiftyPixelWideRgbUploadsWithoutSkew) {
  pixel_image stripes(50, 8, 3);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 50; ++x) {
      std::uint8_t* p = stripes.pixel(x, y);
      p[0] = static_cast<std::uint8_t>(5 * x);
      p[1] = static_cast<std::uint8_t>(255 - 5 * x);
      p[2] = static_cast<std::uint8_t>(x % 2 * 255);
    }
  GLint alignment_before = 0;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment_before);
  const std::uint32_t texture = loader.generate_texture_name();
  loader.load_texture_image(saved("stripes.rgb", stripes), texture);

  const pixel_image uploaded = texels();
  ASSERT_EQ(uploaded.height, 8);
  // The mipmap builder of this GLU, stretching rows to 64 pixels, leaves
  // the top row of level 0 black; the rows below it show any skew.
  for (int y = 1; y < uploaded.height - 1; ++y)
    for (int x = 0; x < uploaded.width; ++x)
      ASSERT_TRUE(std::equal(uploaded.pixel(x, y), uploaded.pixel(x, y) + 4, uploaded.pixel(x, 0)))
          << "column " << x << " differs between rows 0 and " << y;
  // The scaled stripes still run from red-less at the left to red at the right.
  EXPECT_LT(uploaded.pixel(0, 0)[0], 16);
  EXPECT_GT(uploaded.pixel(uploaded.width - 1, 0)[0], 230);
  GLint alignment_after = 0;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment_after);
  EXPECT_EQ(alignment_after, alignment_before);
}

TEST_F(GlTextureLoader, FiveChannelsCacheANameWithoutAnImage) {
  texture_cache cache;
  cache.set_loader(&loader);
  const std::string file = saved("five.rgb", patterned_image(4, 4, 5));
  const std::uint32_t texture = cache.lookup(file);
  EXPECT_NE(texture, 0u);
  EXPECT_EQ(cache.lookup(file), texture);
  EXPECT_EQ(cache.size(), 1u);
  glBindTexture(GL_TEXTURE_2D, texture);
  EXPECT_EQ(level_0(GL_TEXTURE_WIDTH), 0);
  cache.release_textures();
  EXPECT_FALSE(glIsTexture(texture));
}

// Missing and damaged files alike are "cannot be opened" to the cache; the
// exception holds the name as passed, the loader keeps the reason.
TEST_F(GlTextureLoader, UnreadableFilesRaiseImageOpenFailedWithTheName) {
  const std::string damaged = folder.file("damaged\\glow.rgb");
  std::filesystem::create_directory(folder.file("damaged"));
  std::ofstream(folder.file("damaged/glow.rgb")) << "not an image";
  struct unreadable {
    std::string file;
    const char* fault;
  };
  const unreadable cases[] = {
      {folder.file("particle_images\\missing.rgb"), "cannot open"},
      {damaged, "truncated SGI header"},
  };
  for (const unreadable& c : cases) {
    SCOPED_TRACE(c.file);
    try {
      loader.load_texture_image(c.file, loader.generate_texture_name());
      ADD_FAILURE() << "loaded";
    } catch (const oxel::oxel_error::image_open_failed& failure) {
      EXPECT_EQ(static_cast<const std::string&>(failure), c.file);
    }
    EXPECT_EQ(loader.last_fault().rfind(c.file + ": ", 0), 0u) << loader.last_fault();
    EXPECT_NE(loader.last_fault().find(c.fault), std::string::npos) << loader.last_fault();
  }
}

}  // namespace

}  // namespace brismere
