/*
 * Runs an export from checked settings to files in place. The constructor refuses faulty settings,
 * fixes the view and starts its own copy of the effect; each draw then steps that copy, renders
 * the particles offscreen, converts the pixels to bytes and keeps them according to the output.
 * Sequence frames are encoded and staged as they are drawn, while sheet and GIF frames stay in
 * memory until the save. Saving needs all frames drawn, and commits the staged files as one set.
 */
#include "frames/frame_export_job.h"

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/particle_life.h"
#include "frames/effect_fit.h"
#include "frames/sprite_atlas.h"
#include "frames/straight_alpha.h"
#include "images/image_file.h"

namespace brismere {

namespace fs = std::filesystem;

namespace {

void write_bytes(std::ostream& out, const std::vector<std::uint8_t>& bytes) {
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace

// fs::remove deletes a folder only when it is empty, so one that still holds files stays. The
// error code form keeps the destructor from throwing. An empty path means there is no folder to
// take back.
frame_export_job::made_folder::~made_folder() {
  std::error_code ignored;
  if (!path.empty()) fs::remove(path, ignored);
}

frame_export_job::frame_export_job(const standard_emitter& effect,
                                   const frame_export_settings& settings)
    : settings_(settings), effect_(effect), warmup_(warmup_steps(settings, effect)) {
  // Both checks come before the folder is made, so refused settings leave nothing on disk.
  const std::string fault = settings_fault(settings);
  if (!fault.empty()) throw std::runtime_error(fault);
  if (settings.loop) {
    // The loop itself is built only at the first frame, so its fault is asked for here to fail
    // early. The product fits an int, as settings_fault has bounded it to 10000 x 100000.
    const std::string loop_fault = seamless_loop::fault(
        settings.frames * settings.every, settings.every, lifespan_range_of(effect).last);
    if (!loop_fault.empty()) throw std::runtime_error(loop_fault);
  }
  // Given the effect before it is started here, since fitting starts a copy of its own.
  view_ = export_view(effect, settings);
  // From the effect's start as the editor plays it: its seed, its prewarm.
  start_effect(effect_, random_);
  layout_ = lay_out_sheet(settings.frames, settings.width, settings.height, settings.columns);
  if (settings.output == frame_output::sheet) {
    sheet_ = pixel_image(layout_.sheet_width(), layout_.sheet_height(), 4);
    return;
  }
  if (settings.output == frame_output::gif) return;
  std::error_code error;
  // create_directory returns false without an error when the folder already exists, so only a
  // folder made by this job is remembered for removal.
  if (fs::create_directory(settings.path, error)) made_folder_.path = settings.path;
  if (error)
    throw std::runtime_error("cannot make the folder \"" + settings.path + "\": " +
                             error.message());
}

const std::vector<particle>& frame_export_job::step_to_next_frame() {
  // The warm-up runs once, with the first frame. The loop copies the effect and the generator as
  // they stand after it, so it must be built after these steps.
  if (done_ == 0) {
    for (int i = 0; i < warmup_; ++i) effect_.step(random_);
    if (settings_.loop)
      loop_.emplace(effect_, random_, settings_.frames * settings_.every, settings_.every);
  }
  // From here on a looping export leaves effect_ where the warm-up ended: the loop steps its own
  // copies, and effect_ still supplies the look and the blend.
  if (loop_) return loop_->next_frame();
  for (int i = 0; i < settings_.every; ++i) effect_.step(random_);
  return effect_.particles;
}

void frame_export_job::draw_next_frame() {
  if (all_drawn()) return;
  if (!target_) target_ = std::make_unique<counted_frame_target>(settings_.width, settings_.height);
  const std::vector<particle>& shown = step_to_next_frame();
  const std::size_t width = std::size_t(settings_.width);
  rgba_.resize(width * std::size_t(settings_.height) * 4);
  // Over a background colour the blend no longer matters to the conversion; it decides only how a
  // transparent frame's alpha is worked out.
  const auto to_bytes = !settings_.background.transparent ? opaque_pixels
                        : effect_.blend == particle_blend::additive ? additive_light_pixels
                                                                    : straight_alpha_pixels;
  overdraw_.add(target_->draw(
      shown, look_of(effect_), view_, settings_.background, effect_.blend,
      [&](int first_row, int rows, const float* drawn) {
        // The drawn rows arrive in bands, and each band is written at its own offset: with a width
        // of 256, row 64 starts at byte 65536.
        to_bytes(drawn, width * std::size_t(rows), rgba_.data() + width * first_row * 4);
      }));
  // Must come before the count goes up, because keep_frame takes done_ as the index of the frame
  // just drawn.
  keep_frame(rgba_);
  ++done_;
}

void frame_export_job::keep_frame(std::vector<std::uint8_t>& rgba) {
  const int w = settings_.width;
  const int h = settings_.height;
  if (settings_.output == frame_output::sequence) {
    pixel_image frame(w, h, 4);
    // Lends the buffer to the picture for encoding and takes it back below, which avoids copying
    // the pixels and allocating them anew for each frame.
    frame.pixels.swap(rgba);
    const std::string path = (fs::path(settings_.path) / frame_name(done_)).string();
    const std::vector<std::uint8_t> png = encode_image(frame, path);
    files_.stage(path, [&png](std::ostream& out) { write_bytes(out, png); });
    rgba.swap(frame.pixels);
    return;
  }
  if (settings_.output == frame_output::gif) {
    gif_frames_.emplace_back(w, h, 4);
    gif_frames_.back().pixels = rgba;
    return;
  }
  // Both pictures keep their bottom row first; the layout counts from the top.
  const sheet_rect place = layout_.frame(done_);
  // In a sheet 512 high with frames 256 high, a frame at y = 0 from the top has its bottom row at
  // 256, and one at y = 256 has it at 0.
  const int bottom_row = sheet_.height - place.y - h;
  for (int row = 0; row < h; ++row) {
    std::memcpy(sheet_.pixel(place.x, bottom_row + row), rgba.data() + std::size_t(row) * w * 4,
                std::size_t(w) * 4);
  }
}

void frame_export_job::stage_removal_of_older_frames() {
  std::error_code error;
  std::vector<std::string> older;
  for (const fs::directory_entry& entry : fs::directory_iterator(settings_.path, error)) {
    std::error_code no_type;
    // Frame files only: a folder that happens to bear a frame's name is not one.
    if (frame_index(entry.path().filename().string()) >= settings_.frames &&
        !entry.is_directory(no_type))
      older.push_back(entry.path().string());
  }
  if (error)
    throw std::runtime_error("cannot read the folder \"" + settings_.path + "\": " +
                             error.message());
  // Staged only after the whole listing has succeeded, so a folder read in part stages no
  // removals. With 4 frames, indexes 0 to 3 are kept and 4 onwards are removed.
  for (const std::string& path : older) files_.stage_removal(path);
  older_frames_removed_ = int(older.size());
}

bool frame_export_job::save(const std::function<bool()>& stop) {
  if (!all_drawn()) throw std::logic_error("an export is saved before all its frames are drawn");
  if (settings_.output == frame_output::sheet) {
    const std::vector<std::uint8_t> png = encode_image(sheet_, settings_.path);
    const std::string atlas = sprite_atlas_json(
        layout_, fs::path(settings_.path).filename().string(), settings_.every, effect_.blend);
    files_.stage(settings_.path, [&png](std::ostream& out) { write_bytes(out, png); });
    files_.stage(atlas_path_for(settings_.path), [&atlas](std::ostream& out) { out << atlas; });
  } else if (settings_.output == frame_output::gif) {
    const std::vector<std::uint8_t> gif =
        encode_animation(gif_frames_, frame_milliseconds(settings_), settings_.path);
    files_.stage(settings_.path, [&gif](std::ostream& out) { write_bytes(out, gif); });
  } else {
    // The frames themselves were staged while they were drawn, so only the removals are left to
    // add.
    stage_removal_of_older_frames();
  }
  // A stopped commit leaves made_folder_ set, so the folder this job made still goes when the job
  // is dropped.
  if (!files_.commit(stop)) return false;
  // The folder now holds the saved frames, so the destructor must no longer try to remove it.
  made_folder_.path.clear();
  return true;
}

std::string frame_export_job::written_summary(bool with_folders) const {
  const auto shown = [with_folders](const std::string& path) {
    if (with_folders) return path;
    // "shots/" names the folder "shots".
    const fs::path named(path);
    return (named.has_filename() ? named : named.parent_path()).filename().string();
  };
  const auto counted = [](int count, const std::string& what) {
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
  };
  std::string summary = "Wrote " + counted(settings_.frames, "frame") + " to " +
                        shown(settings_.path);
  if (settings_.output == frame_output::sheet)
    return summary + " and its atlas " + shown(atlas_path_for(settings_.path));
  // The count can be above zero only for a sequence, as no other output stages removals.
  if (older_frames_removed_ > 0)
    summary += " and removed " + counted(older_frames_removed_, "older frame") + " from it";
  return summary;
}

}  // namespace brismere
