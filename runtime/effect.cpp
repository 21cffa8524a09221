/*
 * Loads effects and answers questions about them. Both public loaders end in parse, which reads
 * the emitter block into constant data that copies of the effect share and the accessors read.
 */
#include <stdexcept>
#include <utility>

#include "brismere/runtime.h"
#include "engine/particle_look.h"
#include "runtime/effect_data.h"
#include "runtime/emitter_reader.h"

namespace brismere {

effect effect::parse(const std::string& text, const std::string& name) {
  text_cursor cursor = text.cbegin();
  // The runtime draws nothing itself: the game loads the textures it names.
  standard_emitter emitter = parse_standard_emitter(cursor, text.cend());
  // The reader leaves the cursor where it was only when there is no block.
  if (cursor == text.cbegin())
    throw load_error("\"" + name + "\" holds no effect: there is no <standard_emitter> block");
  // The name is copied before the next line moves the emitter away. It lands at index 0, matching
  // the texture_id of 0 the reader leaves.
  std::vector<std::string> names{emitter.texture_file};
  return effect(std::make_shared<const data>(data{std::move(emitter), std::move(names)}));
}

effect::effect(std::shared_ptr<const data> loaded) : data_(std::move(loaded)) {}

effect effect::from_file(const std::string& path) {
  std::string text;
  try {
    text = read_emitter_file(path);
  } catch (const std::runtime_error& failure) {
    // Callers are promised load_error, so the reader's error changes type but keeps its text,
    // which already names the file.
    throw load_error(failure.what());
  }
  return parse(text, path);
}

effect effect::from_text(const std::string& text, const std::string& name) {
  return parse(text, name);
}

const std::vector<std::string>& effect::texture_names() const { return data_->texture_names; }

blend_mode effect::blend() const {
  return data_->emitter.blend == particle_blend::additive ? blend_mode::additive
                                                          : blend_mode::normal;
}

bool effect::uses_flipbook() const { return look_of(data_->emitter).pictures > 1; }

}  // namespace brismere
