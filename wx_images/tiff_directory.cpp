/*
 * Looks up entries in a TIFF file's first directory by tag and reads their first value. The
 * constructor takes the byte order and the directory's place from the header; if that fails,
 * entries_ stays 0 and find matches nothing. The offset that find yields is what first_number and
 * first_short expect. After the byte-order mark, each read goes through u16, which holds the
 * bounds check.
 */
#include "wx_images/tiff_directory.h"

namespace brismere {

namespace {

constexpr std::uint16_t short_type = 3;
constexpr std::uint16_t long_type = 4;
constexpr std::size_t entry_bytes = 12;

}  // namespace

tiff_directory::tiff_directory(const std::uint8_t* data, std::size_t size)
    : data_(data), size_(size) {
  if (size < 8) return;
  little_ = data[0] == 'I' && data[1] == 'I';
  if (!little_ && !(data[0] == 'M' && data[1] == 'M')) return;
  std::uint16_t magic;
  std::uint32_t directory;
  std::uint16_t entries;
  if (!u16(2, magic) || magic != 42 || !u32(4, directory) || !u16(directory, entries)) return;
  // Set only once the whole header has been read. The entry count itself is not compared with the
  // file size: find stops at the first entry that lies outside the data.
  directory_ = directory;
  entries_ = entries;
}

bool tiff_directory::find(std::uint16_t tag, std::size_t& entry) const {
  for (std::uint32_t i = 0; i < entries_; ++i) {
    // The entries follow a 2-byte count: with the directory at 8, entry 1 begins at 8 + 2 + 12 =
    // 22.
    const std::size_t at = std::size_t(directory_) + 2 + entry_bytes * i;
    std::uint16_t found;
    if (!u16(at, found)) return false;
    if (found == tag) {
      entry = at;
      return true;
    }
  }
  return false;
}

bool tiff_directory::first_number(std::size_t entry, std::uint32_t& value) const {
  std::uint16_t type, short_value;
  std::uint32_t count;
  if (!u16(entry + 2, type) || !u32(entry + 4, count) || count == 0) return false;
  if (type == long_type) return u32(entry + 8, value);
  if (type != short_type || !first_short(entry, short_value)) return false;
  value = short_value;
  return true;
}

bool tiff_directory::first_short(std::size_t entry, std::uint16_t& value) const {
  std::uint16_t type;
  std::uint32_t count, values_at;
  if (!u16(entry + 2, type) || type != short_type || !u32(entry + 4, count) || count == 0)
    return false;
  // Up to two shorts sit in the entry itself, more elsewhere.
  if (count <= 2)
    values_at = static_cast<std::uint32_t>(entry + 8);
  else if (!u32(entry + 8, values_at))
    return false;
  return u16(values_at, value);
}

bool tiff_directory::u16(std::size_t at, std::uint16_t& value) const {
  // Testing at first keeps size_ - at from wrapping round; at + 2 > size_ could overflow instead.
  if (at > size_ || size_ - at < 2) return false;
  value = little_ ? data_[at] | data_[at + 1] << 8 : data_[at] << 8 | data_[at + 1];
  return true;
}

bool tiff_directory::u32(std::size_t at, std::uint32_t& value) const {
  std::uint16_t first, second;
  if (!u16(at, first) || !u16(at + 2, second)) return false;
  value = little_ ? std::uint32_t(second) << 16 | first : std::uint32_t(first) << 16 | second;
  return true;
}

}  // namespace brismere
