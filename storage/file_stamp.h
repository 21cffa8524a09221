#pragma once

#include <cstdint>
#include <filesystem>

namespace brismere {

// What a file looked like at one moment, to notice by polling that it was
// rewritten, replaced, removed or had its permissions changed.
struct file_stamp {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modified_ns = 0;
  std::int64_t changed_ns = 0;

  bool operator==(const file_stamp& other) const;
  bool operator!=(const file_stamp& other) const { return !(*this == other); }
};

file_stamp stamp_of(const std::filesystem::path& file);

}  // namespace brismere
