#include "images/file_replacement.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& path, const std::string& fault) {
  throw std::runtime_error("cannot write \"" + path + "\": " + fault);
}

// Replacing a link would turn it into a plain file: write where it points.
fs::path file_behind(const fs::path& path) {
  std::error_code error;
  if (!fs::is_symlink(path, error)) return path;
  const fs::path resolved = fs::canonical(path, error);
  return error ? path : resolved;
}

// Beside the target, so that the rename stays on one file system. O_EXCL
// makes sure the file is new and ours, not one somebody else is using.
fs::path create_temporary_beside(const fs::path& target, const std::string& path, int& fd) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = target;
    candidate.replace_filename("." + target.filename().string() + ".tmp" +
                               std::to_string(::getpid()) + "-" + std::to_string(attempt));
    fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return candidate;
    if (errno != EEXIST)
      fail(path, std::string("cannot create a temporary file beside it: ") + std::strerror(errno));
  }
  fail(path, "cannot create a temporary file beside it: too many left over");
}

void keep_permissions_of(const fs::path& target, const fs::path& temporary) {
  std::error_code error;
  const fs::file_status status = fs::status(target, error);
  if (!error && fs::is_regular_file(status))
    fs::permissions(temporary, status.permissions(), fs::perm_options::replace, error);
}

}  // namespace

void replace_file(const std::string& path, const std::function<void(std::ostream&)>& write) {
  const fs::path target = file_behind(fs::path(path));
  int fd = -1;
  const fs::path temporary = create_temporary_beside(target, path, fd);
  try {
    std::ofstream out(temporary, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!out) fail(path, "cannot open the temporary file " + temporary.string());
    errno = 0;
    try {
      write(out);
    } catch (const std::exception& failure) {
      fail(path, failure.what());
    }
    out.flush();
    out.close();
    if (out.fail())
      fail(path, errno ? std::string("write error: ") + std::strerror(errno) : "write error");
    // The data must be on disk before the rename makes it the file.
    if (::fsync(fd) != 0) fail(path, std::string("cannot flush to disk: ") + std::strerror(errno));
    const int closing = ::close(fd);
    fd = -1;
    if (closing != 0) fail(path, std::string("write error: ") + std::strerror(errno));
    keep_permissions_of(target, temporary);
    std::error_code error;
    fs::rename(temporary, target, error);
    if (error) fail(path, "cannot replace it: " + error.message());
  } catch (...) {
    if (fd >= 0) ::close(fd);
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw;
  }
}
