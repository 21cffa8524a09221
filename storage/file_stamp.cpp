/*
 * Reads a file's state with one stat call and compares such readings field by field.
 */
#include "storage/file_stamp.h"

#include <sys/stat.h>

namespace brismere {

namespace {

std::int64_t nanoseconds(const timespec& time) {
  // Widened before multiplying, so that the product is computed in 64 bits.
  return std::int64_t(time.tv_sec) * 1000000000 + time.tv_nsec;
}

}  // namespace

bool file_stamp::operator==(const file_stamp& other) const {
  return exists == other.exists && device == other.device && inode == other.inode &&
         size == other.size && modified_ns == other.modified_ns &&
         changed_ns == other.changed_ns;
}

file_stamp stamp_of(const std::filesystem::path& file) {
  struct stat status {};
  // Any stat failure, not just a missing file, gives the default stamp, and two of those compare
  // equal.
  if (::stat(file.c_str(), &status) != 0) return {};
  return {true,
          std::uint64_t(status.st_dev),
          std::uint64_t(status.st_ino),
          std::int64_t(status.st_size),
          nanoseconds(status.st_mtim),
          nanoseconds(status.st_ctim)};
}

}  // namespace brismere
