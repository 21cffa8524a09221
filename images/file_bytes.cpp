/*
 * Reads a whole file into memory and hands whole-file writes to replace_file; both convert the
 * name with native_path but report faults as image_error under the name the caller gave.
 */
#include "images/file_bytes.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "storage/file_replacement.h"
#include "images/image_error.h"
#include "storage/native_path.h"

namespace brismere {

namespace {

std::string system_fault(const std::string& doing, int error) {
  return doing + ": " + std::strerror(error);
}

}  // namespace

std::vector<std::uint8_t> read_file_bytes(const std::string& name) {
  const std::string path = native_path(name);
  std::error_code error;
  // A path that cannot be examined counts as no folder here, so a missing file falls through to
  // the open below, which reports the system's reason.
  if (std::filesystem::is_directory(path, error))
    throw image_error(name, "is a folder, not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw image_error(name, system_fault("cannot open", errno));
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) throw image_error(name, "cannot find the file's size");
  // Checked before the vector is allocated, so an oversized file costs no memory.
  if (static_cast<std::uint64_t>(size) > max_image_file_bytes)
    throw image_error(name, "file of " + std::to_string(size) + " bytes is too large for an image");
  in.seekg(0, std::ios::beg);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size))
    throw image_error(name, "read error after " + std::to_string(in.gcount()) + " bytes");
  return bytes;
}

void write_file_bytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  try {
    // replace_file calls this before it returns, so `bytes` can be captured by reference.
    replace_file(native_path(name), [&bytes](std::ostream& out) {
      out.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
    });
  } catch (const std::runtime_error& failure) {
    throw image_error(name, failure.what());
  }
}

}  // namespace brismere
