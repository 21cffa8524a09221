#pragma once

#include <cstddef>
#include <cstdint>

namespace brismere {

// The first image directory of a TIFF file in memory, for the few fields the
// image layer reads itself. Every offset is checked against the data: a
// damaged file reads as one without the field.
class tiff_directory {
 public:
  tiff_directory(const std::uint8_t* data, std::size_t size);

  // Where the entry of `tag` begins, if the directory has one.
  bool find(std::uint16_t tag, std::size_t& entry) const;

  // The first value of the entry at `entry` when it is a SHORT or a LONG.
  bool first_number(std::size_t entry, std::uint32_t& value) const;

  // The first SHORT of the entry at `entry`, wherever the values are kept.
  bool first_short(std::size_t entry, std::uint16_t& value) const;

 private:
  bool u16(std::size_t at, std::uint16_t& value) const;
  bool u32(std::size_t at, std::uint32_t& value) const;

  const std::uint8_t* data_;
  std::size_t size_;
  bool little_ = false;
  std::uint32_t directory_ = 0;
  std::uint16_t entries_ = 0;
};

}  // namespace brismere
