#include "images/file_bytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "images/image_error.h"
#include "images/native_path.h"

namespace {

std::string system_fault(const std::string& doing, int error) {
  return doing + ": " + std::strerror(error);
}

// Creates a fresh file next to `path` (same folder, so the final rename stays
// on one file system) and returns its path. O_EXCL guarantees it is ours.
std::string create_temporary_beside(const std::string& path, const std::string& name, int& fd) {
  const std::filesystem::path target(path);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path candidate = target;
    candidate.replace_filename("." + target.filename().string() + ".tmp" +
                               std::to_string(::getpid()) + "-" + std::to_string(attempt));
    fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return candidate.string();
    if (errno != EEXIST)
      throw image_error(name, system_fault("cannot create a temporary file", errno));
  }
  throw image_error(name, "cannot create a temporary file: too many left over");
}

void write_all(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::generic_category());
    }
    done += static_cast<std::size_t>(written);
  }
}

}  // namespace

std::vector<std::uint8_t> read_file_bytes(const std::string& name) {
  const std::string path = native_path(name);
  std::error_code error;
  if (std::filesystem::is_directory(path, error))
    throw image_error(name, "is a folder, not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw image_error(name, system_fault("cannot open", errno));
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) throw image_error(name, "cannot find the file's size");
  if (static_cast<std::uint64_t>(size) > max_image_file_bytes)
    throw image_error(name, "file of " + std::to_string(size) + " bytes is too large for an image");
  in.seekg(0, std::ios::beg);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size))
    throw image_error(name, "read error after " + std::to_string(in.gcount()) + " bytes");
  return bytes;
}

void write_file_bytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  const std::string path = native_path(name);
  int fd = -1;
  const std::string temporary = create_temporary_beside(path, name, fd);
  try {
    write_all(fd, bytes);
    if (::fsync(fd) != 0) throw std::system_error(errno, std::generic_category());
    const int closing = ::close(fd);
    fd = -1;
    if (closing != 0) throw std::system_error(errno, std::generic_category());
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
      throw std::system_error(errno, std::generic_category());
  } catch (const std::system_error& failure) {
    if (fd >= 0) ::close(fd);
    std::remove(temporary.c_str());
    throw image_error(name, "cannot write: " + std::string(std::strerror(failure.code().value())));
  }
}
