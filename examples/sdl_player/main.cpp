// Plays a Brismere effect in an SDL2 window as the editor shows it: one step
// a frame at 60 frames a second, particles read in bulk and drawn oldest
// first as textured, coloured quads blended as the effect says over a black
// background: most effects' particles as their rectangles turned by their
// angle, read where the instance keeps them, and those of effects that use
// a flipbook as the records give them, showing their flipbook picture.
// Click to move the emitter, R to restart (an effect that plays once stays
// empty once it has played), Escape to quit.
//
//   sdl_player EFFECT.spe [--frames N] [--screenshot FILE.bmp]
//
// --frames N stops after N frames, drawn as fast as possible, and
// --screenshot saves the last one. Texture names are looked up relative to
// the working folder, then to the effect file's folder.
#include <SDL.h>

#include <brismere/runtime.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "sgi_image.h"

namespace {

constexpr int window_width = 800;
constexpr int window_height = 600;
// The editor's wide view: x in [-4, 4], y in [-3, 3].
constexpr float view_half_width = 4;
constexpr float view_half_height = 3;

SDL_FPoint to_window(float x, float y) {
  return {(x + view_half_width) / (2 * view_half_width) * window_width,
          (view_half_height - y) / (2 * view_half_height) * window_height};
}

float to_view_x(int x) { return x * 2 * view_half_width / window_width - view_half_width; }
float to_view_y(int y) { return view_half_height - y * 2 * view_half_height / window_height; }

// The names use backslashes between folders, as the editor writes them.
std::filesystem::path find_texture(std::string name, const std::filesystem::path& effect_folder) {
  std::replace(name.begin(), name.end(), '\\', '/');
  if (std::filesystem::exists(name)) return name;
  return effect_folder / name;
}

// Null (untextured, like the editor without its image) when the image
// cannot be read.
SDL_Texture* load_texture(SDL_Renderer* renderer, const std::filesystem::path& path,
                          SDL_BlendMode blend) {
  try {
    rgba_image image = read_sgi_image(path.string());
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888,
                                             SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) throw std::runtime_error(SDL_GetError());
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, blend);
    return texture;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sdl_player: texture %s: %s; drawing untextured\n", path.c_str(),
                 error.what());
    return nullptr;
  }
}

// Quads for the renderer: consecutive particles with one texture go to it in
// one call.
class quad_batch {
 public:
  quad_batch(SDL_Renderer* renderer, const std::vector<SDL_Texture*>& textures)
      : renderer_(renderer), textures_(textures) {}

  // Corners from the quad's top left round it, showing `uv` of the texture:
  // its top-left, top-right, bottom-right and bottom-left corners in turn.
  void add(const brismere::point2 (&corners)[4], const brismere::texture_rect& uv,
           brismere::rgba8 color, std::size_t texture) {
    if (texture != texture_) flush();
    texture_ = texture;
    const SDL_Color tint{color.r, color.g, color.b, color.a};
    const SDL_FPoint corner_uv[4] = {
        {uv.u0, uv.v0}, {uv.u1, uv.v0}, {uv.u1, uv.v1}, {uv.u0, uv.v1}};
    const int first = static_cast<int>(vertices_.size());
    for (int corner = 0; corner < 4; ++corner) {
      const brismere::point2& at = corners[corner];
      vertices_.push_back({to_window(at.x, at.y), tint, corner_uv[corner]});
    }
    // The editor's two triangles, which share the diagonal from corner 0 to 2.
    for (int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
  }

  void flush() {
    if (vertices_.empty()) return;
    SDL_RenderGeometry(renderer_, textures_[texture_], vertices_.data(),
                       static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
  }

 private:
  SDL_Renderer* renderer_;
  const std::vector<SDL_Texture*>& textures_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::size_t texture_ = 0;
};

// Most effects: each particle is its rectangle turned by its angle (its
// rotation, and its direction when the effect aligns particles with their
// motion), read where the instance keeps it, with nothing made or copied.
void draw_rectangles(const brismere::live_particles_view& live, quad_batch& batch) {
  static constexpr brismere::texture_rect whole_texture{0, 0, 1, 1};
  for (std::size_t i = 0; i < live.size(); ++i) {
    const brismere::point2 at = live.position(i);
    const brismere::particle_edges reach = live.edges(i);
    const float angle = static_cast<float>(live.angle(i));
    const float c = angle == 0 ? 1 : std::cos(angle);
    const float s = angle == 0 ? 0 : std::sin(angle);
    const float across[4] = {reach.left, reach.right, reach.right, reach.left};
    const float up[4] = {reach.top, reach.top, reach.bottom, reach.bottom};
    brismere::point2 corners[4];
    for (int corner = 0; corner < 4; ++corner) {
      corners[corner] = {at.x + across[corner] * c - up[corner] * s,
                         at.y + across[corner] * s + up[corner] * c};
    }
    batch.add(corners, whole_texture, live.color(i), live.texture(i));
  }
}

// Effects with a flipbook texture: the records, showing each particle's
// picture as the editor draws it. Read after every step, they are made by
// the step itself.
void draw_records(const brismere::drawn_particles_view& drawn, quad_batch& batch) {
  for (const brismere::drawn_particle& particle : drawn)
    batch.add(particle.corners, particle.uv, particle.color, particle.texture);
}

void draw(SDL_Renderer* renderer, brismere::instance& running,
          const std::vector<SDL_Texture*>& textures) {
  quad_batch batch(renderer, textures);
  if (running.source().uses_flipbook()) {
    draw_records(running.drawn_particles(), batch);
  } else {
    draw_rectangles(running.live_particles(), batch);
  }
  batch.flush();
}

bool save_screenshot(SDL_Renderer* renderer, const char* path) {
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, window_width, window_height, 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
  const bool saved = shot &&
                     SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                          shot->pixels, shot->pitch) == 0 &&
                     SDL_SaveBMP(shot, path) == 0;
  SDL_FreeSurface(shot);
  return saved;
}

int play(const char* effect_path, long frames, const char* screenshot) {
  brismere::effect effect = [&] {
    try {
      return brismere::effect::from_file(effect_path);
    } catch (const brismere::load_error& error) {
      std::fprintf(stderr, "sdl_player: %s\n", error.what());
      std::exit(1);
    }
  }();
  brismere::instance running(effect);

  SDL_Window* window = SDL_CreateWindow("Brismere player", SDL_WINDOWPOS_UNDEFINED,
                                        SDL_WINDOWPOS_UNDEFINED, window_width, window_height, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "sdl_player: no window to draw in: %s\n", SDL_GetError());
    return 1;
  }
  // SDL's two modes are the effect's: "source alpha, one minus source alpha"
  // and "source alpha, one". Untextured particles blend as textured ones do.
  const SDL_BlendMode blend = effect.blend() == brismere::blend_mode::additive
                                  ? SDL_BLENDMODE_ADD
                                  : SDL_BLENDMODE_BLEND;
  SDL_SetRenderDrawBlendMode(renderer, blend);
  std::vector<SDL_Texture*> textures;
  const auto effect_folder = std::filesystem::path(effect_path).parent_path();
  for (const std::string& name : effect.texture_names())
    textures.push_back(load_texture(renderer, find_texture(name, effect_folder), blend));

  const Uint64 frame_ms = 1000 / 60;
  Uint64 next_frame = SDL_GetTicks64();
  for (long frame = 0; frames < 0 || frame < frames; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT ||
          (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE))
        frames = frame;
      if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_r) running.restart();
      if (event.type == SDL_MOUSEBUTTONDOWN)
        running.move_emitter(to_view_x(event.button.x), to_view_y(event.button.y));
    }
    running.step();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    draw(renderer, running, textures);
    if (screenshot && frame + 1 == frames && !save_screenshot(renderer, screenshot)) {
      std::fprintf(stderr, "sdl_player: cannot save %s: %s\n", screenshot, SDL_GetError());
      return 1;
    }
    SDL_RenderPresent(renderer);
    if (frames < 0) {
      next_frame += frame_ms;
      const Uint64 now = SDL_GetTicks64();
      if (next_frame > now) SDL_Delay(static_cast<Uint32>(next_frame - now));
    }
  }
  for (SDL_Texture* texture : textures)
    if (texture) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const char* effect_path = nullptr;
  long frames = -1;
  const char* screenshot = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--frames" && i + 1 < argc) {
      frames = std::strtol(argv[++i], nullptr, 10);
    } else if (argument == "--screenshot" && i + 1 < argc) {
      screenshot = argv[++i];
    } else if (!effect_path && argument.rfind("--", 0) != 0) {
      effect_path = argv[i];
    } else {
      effect_path = nullptr;
      break;
    }
  }
  if (!effect_path || frames == 0) {
    std::fprintf(stderr, "usage: sdl_player EFFECT.spe [--frames N] [--screenshot FILE.bmp]\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "sdl_player: %s\n", SDL_GetError());
    return 1;
  }
  const int status = play(effect_path, frames, screenshot);
  SDL_Quit();
  return status;
}
