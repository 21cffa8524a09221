/*
 * Undoes alpha premultiplication on a four-channel image when the given TIFF bytes mark their
 * alpha as unassociated. The bytes are only searched for that mark: header, first directory, then
 * the extra samples entry. A malformed or cut-off file counts as having no such mark, and the
 * pixels stay as they are.
 */
#include "images/tiff_alpha.h"

#include <algorithm>

namespace {

constexpr std::uint16_t extra_samples_tag = 338;
constexpr std::uint16_t short_type = 3;
constexpr std::uint16_t unassociated_alpha = 2;

// Reads the little- or big-endian numbers of one TIFF file, refusing every
// offset outside it.
class tiff_numbers {
 public:
  tiff_numbers(const std::uint8_t* data, std::size_t size, bool little)
      : data_(data), size_(size), little_(little) {}

  bool u16(std::size_t at, std::uint16_t& value) const {
    // Testing at > size_ first keeps size_ - at from wrapping below zero.
    if (at > size_ || size_ - at < 2) return false;
    value = little_ ? data_[at] | data_[at + 1] << 8 : data_[at] << 8 | data_[at + 1];
    return true;
  }

  bool u32(std::size_t at, std::uint32_t& value) const {
    std::uint16_t first, second;
    if (!u16(at, first) || !u16(at + 2, second)) return false;
    value = little_ ? std::uint32_t(second) << 16 | first : std::uint32_t(first) << 16 | second;
    return true;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  bool little_;
};

// The first extra sample of the first image says what its alpha is.
bool has_unassociated_alpha(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return false;
  const bool little = data[0] == 'I' && data[1] == 'I';
  if (!little && !(data[0] == 'M' && data[1] == 'M')) return false;
  const tiff_numbers numbers(data, size, little);
  std::uint16_t magic, entries;
  std::uint32_t directory;
  // A directory offset past the end fails in u16 here, so the loop starts from a readable count.
  if (!numbers.u16(2, magic) || magic != 42 || !numbers.u32(4, directory) ||
      !numbers.u16(directory, entries))
    return false;
  for (std::uint32_t i = 0; i < entries; ++i) {
    // Entries are 12 bytes each after a 2-byte count: with the directory at 8, entry 1 starts at 8
    // + 2 + 12 = 22.
    const std::size_t entry = std::size_t(directory) + 2 + 12 * std::size_t(i);
    std::uint16_t tag, type, first_value;
    std::uint32_t count, values_at;
    if (!numbers.u16(entry, tag)) return false;
    if (tag != extra_samples_tag) continue;
    if (!numbers.u16(entry + 2, type) || type != short_type || !numbers.u32(entry + 4, count) ||
        count == 0)
      return false;
    // Up to two shorts sit in the entry itself, more elsewhere.
    if (count <= 2)
      values_at = static_cast<std::uint32_t>(entry + 8);
    else if (!numbers.u32(entry + 8, values_at))
      return false;
    return numbers.u16(values_at, first_value) && first_value == unassociated_alpha;
  }
  return false;
}

}  // namespace

void restore_tiff_straight_alpha(const std::uint8_t* data, std::size_t size, pixel_image& image) {
  if (image.channels != 4 || !has_unassociated_alpha(data, size)) return;
  for (std::size_t i = 0; i + 4 <= image.pixels.size(); i += 4) {
    std::uint8_t* pixel = &image.pixels[i];
    const unsigned alpha = pixel[3];
    if (alpha == 0) continue;  // the colour is lost; black is what there is
    // Adding alpha / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. A colour
    // above its alpha would pass 255, as 200 at alpha 100 gives 510, so it is capped.
    for (int c = 0; c < 3; ++c)
      pixel[c] = static_cast<std::uint8_t>(std::min(255u, (pixel[c] * 255u + alpha / 2) / alpha));
  }
}
