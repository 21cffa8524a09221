#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/random_generator.h"
#include "engine/standard_emitter.h"
#include "frames/frame_export_settings.h"
#include "frames/seamless_loop.h"
#include "frames/sheet_layout.h"
#include "storage/file_replacement.h"
#include "images/pixel_image.h"
#include "render/counted_frame_target.h"
#include "render/overdraw.h"

namespace brismere {

// One export of an effect as frames, done a frame at a time so that a caller
// can show progress, keep a window running in between, or stop: the copy of
// the effect starts as start_effect starts it (its seed, its prewarm) with a
// random generator of its own (the live view's run is not touched), so the
// same settings give the same frames, byte for byte. A one-shot plays once.
// A seamless loop's frames come from a seamless_loop started after the
// warm-up. A GIF's frames are kept until save() writes them all at once.
// Every file goes to a temporary file beside its target first; only save()
// puts them in place, all together. A job dropped before then (cancelled or
// failed) leaves no file behind, nor a sequence folder it created. A
// sequence's folder ends up holding exactly the job's frames among its
// frame files: older frame files beyond the job's last are removed by the
// same save, and nothing else in the folder is touched.
class frame_export_job {
 public:
  // `effect`'s textures must be loaded in the context the frames are drawn
  // in. Throws std::runtime_error when the settings are at fault (a loop too
  // short for the effect's lifespan included) or the sequence's folder
  // cannot be made.
  frame_export_job(const standard_emitter& effect, const frame_export_settings& settings);

  int frames() const { return settings_.frames; }
  int frames_done() const { return done_; }
  bool all_drawn() const { return done_ == settings_.frames; }

  // Steps the effect to its next frame and draws it offscreen. Needs the
  // context current in which the effect's textures live, the same context for
  // every frame. Throws std::runtime_error (naming the file for a write).
  void draw_next_frame();

  // Puts the files in place once every frame is drawn and removes a
  // sequence folder's older frames. Throws std::runtime_error naming the
  // file and the fault; nothing is left then. `stop`, when given, is asked
  // before each file: once it says yes, what was done is taken back and
  // save returns false, as if the job had been dropped.
  bool save(const std::function<bool()>& stop = nullptr);

  // After save: "Wrote 32 frames to fx.png and its atlas fx.json", or for a
  // sequence "Wrote 4 frames to shots" and " and removed 8 older frames from
  // it" when it did. Paths as the settings give them, or only their last
  // names without `with_folders`.
  std::string written_summary(bool with_folders) const;

  // How many particles cover each pixel of the frames drawn so far: what
  // the effect costs a game to draw, pixel by pixel.
  const overdraw_figures& overdraw() const { return overdraw_; }

 private:
  const std::vector<particle>& step_to_next_frame();
  void keep_frame(std::vector<std::uint8_t>& rgba);
  void stage_removal_of_older_frames();

  frame_export_settings settings_;
  standard_emitter effect_;
  random_generator random_;
  int warmup_;
  std::optional<seamless_loop> loop_;
  // What the frames show, fitted to their shape.
  view_box view_;
  int done_ = 0;
  int older_frames_removed_ = 0;
  overdraw_figures overdraw_;
  std::unique_ptr<counted_frame_target> target_;
  std::vector<std::uint8_t> rgba_;
  sheet_layout layout_;
  pixel_image sheet_;
  std::vector<pixel_image> gif_frames_;
  // A sequence folder the job made, removed again unless the export is saved.
  struct made_folder {
    std::string path;
    ~made_folder();
  };
  made_folder made_folder_;
  // After the folder, so that its temporary files go before the folder does.
  file_set_replacement files_;
};

}  // namespace brismere
