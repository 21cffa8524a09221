// The emitter file parser over arbitrary bytes. Textures are never read: the
// fake loader accepts names ending in ".rgb" and refuses all others, so both
// the loaded and the failed texture paths run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "textures/image_open_failed.h"
#include "textures/texture_cache.h"
#include "textures/texture_loader.h"
#include "runtime/emitter_reader.h"

using namespace brismere;

namespace {

class no_file_texture_loader : public texture_loader {
 public:
  std::uint32_t generate_texture_name() override { return ++last_name_; }

  void load_texture_image(const std::string& file, std::uint32_t) override {
    const std::string accepted = ".rgb";
    if (file.size() < accepted.size() ||
        file.compare(file.size() - accepted.size(), accepted.size(), accepted) != 0)
      throw oxel::oxel_error::image_open_failed(file);
  }

  void delete_texture(std::uint32_t) override {}

 private:
  std::uint32_t last_name_ = 0;
};

no_file_texture_loader loader;

// What every parse must give, whatever the text: a cursor inside the text and
// a colour map as its construction promises: a first point at key 0, then
// keys in order up to 1 (the first point's key, set to 0 after sorting, may
// exceed a negative second key).
void check(const standard_emitter& emitter, text_cursor cursor, const std::string& text) {
  if (cursor < text.cbegin() || cursor > text.cend()) std::abort();
  const auto& points = emitter.color_fun.points();
  if (points.empty() || points.front().key != 0) std::abort();
  if (points.size() != emitter.color_fun.slopes().size()) std::abort();
  for (std::size_t i = 1; i < points.size(); ++i)
    if (!(points[i].key <= 1) || (i > 1 && !(points[i - 1].key <= points[i].key))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  texture_cache::instance().set_loader(&loader);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  text_cursor cursor = text.cbegin();
  std::vector<std::string> failed_textures;
  const standard_emitter emitter = parse_standard_emitter(cursor, text.cend(), &failed_textures);
  check(emitter, cursor, text);
  // Each input starts from an empty cache, as a fresh program would.
  texture_cache::instance().release_textures();
  return 0;
}
