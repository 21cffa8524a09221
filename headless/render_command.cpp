#include "headless/render_command.h"

#include <filesystem>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "engine/particle_life.h"
#include "frames/frame_export_job.h"
#include "headless/egl_context.h"
#include "headless/render_request.h"
#include "headless/stop_signals.h"
#include "render/gl_texture_loader.h"
#include "runtime/emitter_reader.h"
#include "textures/image_open_failed.h"
#include "textures/texture_cache.h"

namespace brismere {

namespace {

int failure(const std::string& message) {
  std::fprintf(stderr, "brismere: %s\n", message.c_str());
  return 1;
}

// The process-wide cache loads through `loader` while this lives, and its
// textures are gone again, in the context that made them, when it ends.
class textures_in_context {
 public:
  explicit textures_in_context(texture_loader& loader) {
    texture_cache::instance().set_loader(&loader);
  }
  ~textures_in_context() {
    texture_cache::instance().release_textures();
    texture_cache::instance().set_loader(nullptr);
  }
};

class progress_line {
 public:
  progress_line() : shown_(::isatty(STDERR_FILENO) == 1) {}
  void show(int done, int total) {
    if (shown_) std::fprintf(stderr, "\rbrismere: frame %d of %d", done, total);
  }
  ~progress_line() {
    if (shown_) std::fputc('\n', stderr);
  }

 private:
  bool shown_;
};

int render(const render_request& request) {
  const stop_signals signals;
  const std::string warning = sheet_size_warning(request.settings);
  if (!warning.empty()) std::fprintf(stderr, "brismere: warning: %s\n", warning.c_str());
  std::optional<egl_context> context;
  try {
    context.emplace();
  } catch (const std::runtime_error& fault) {
    return failure(fault.what());
  }
  // Texture names are looked up as the editor looks them up after an
  // import: the working folder, the effect file's folder, then the
  // installed textures.
  gl_texture_loader loader;
  loader.set_emitter_folder(std::filesystem::path(request.effect).parent_path());
  textures_in_context textures(loader);

  std::optional<standard_emitter> effect;
  try {
    effect = read_standard_emitter(request.effect);
  } catch (const std::runtime_error& fault) {
    return failure(fault.what());
  }
  // A frame without its texture is not the effect: nothing is written.
  try {
    effect->texture_id = texture_cache::instance().lookup(effect->texture_file);
  } catch (const oxel::oxel_error::image_open_failed&) {
    const std::string why = loader.last_fault().empty() ? "" : " (" + loader.last_fault() + ")";
    return failure(request.effect + ": its particle texture \"" + effect->texture_file +
                   "\" cannot be loaded" + why);
  }

  const std::string loop_warning = loop_span_warning(request.settings, lifespan_range_of(*effect).last);
  if (!loop_warning.empty())
    std::fprintf(stderr, "brismere: warning: %s\n", loop_warning.c_str());

  // Stopped by a signal, the job goes before the status is returned, and
  // with it every file it staged and the folder it made.
  const auto stopped = [&signals] { return signals.received() != 0; };
  try {
    frame_export_job job(*effect, request.settings);
    progress_line progress;
    while (!job.all_drawn()) {
      if (stopped()) return signals.exit_status();
      job.draw_next_frame();
      progress.show(job.frames_done(), job.frames());
    }
    if (!job.save(stopped)) return signals.exit_status();
    std::printf("%s\n%s\n", job.written_summary(true).c_str(),
                overdraw_text(job.overdraw()).c_str());
  } catch (const std::runtime_error& fault) {
    return failure(fault.what());
  }
  return 0;
}

}  // namespace

int run_render_command(int argc, char** argv) {
  std::optional<render_request> request;
  try {
    request = parse_render_arguments(argc - 2, argv + 2);
  } catch (const render_usage_error& fault) {
    std::fprintf(stderr, "brismere: %s\n%s", fault.what(), render_usage());
    return 2;
  }
  return render(*request);
}

}  // namespace brismere
