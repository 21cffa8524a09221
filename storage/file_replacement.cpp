/*
 * Replaces files by writing a temporary file beside the target, syncing it and renaming it over
 * the target. replace_file does this for one file. file_set_replacement collects finished
 * temporaries in `staged_`, and commit renames them in order, holding a second hard link to each
 * old file until the whole set is in place, so that a failure can undo the earlier steps. Helpers
 * that take both `target` and `path` work on the first and use the second for error messages.
 */
#include "storage/file_replacement.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace brismere {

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

// ".<name><kind><pid>-<n>" beside `target`, so that a rename stays on one
// file system; `make` creates it and is false when the name is taken.
template <class Make>
fs::path new_name_beside(const fs::path& target, const std::string& kind, const std::string& path,
                         const std::string& what, Make make) {
  // For a target a.spe and process 42 the first temporary name tried is ".a.spe.tmp42-0", then
  // "-1" and so on; only a name already taken leads to another attempt.
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = target;
    candidate.replace_filename("." + target.filename().string() + kind +
                               std::to_string(::getpid()) + "-" + std::to_string(attempt));
    // `make` has to leave errno as its failing system call set it, since errno alone decides
    // between retrying and giving up.
    if (make(candidate)) return candidate;
    if (errno != EEXIST)
      fail(path, "cannot create " + what + " beside it: " + std::strerror(errno));
  }
  fail(path, "cannot create " + what + " beside it: too many left over");
}

// O_EXCL makes sure the file is new and ours, not one somebody else is using.
fs::path create_temporary_beside(const fs::path& target, const std::string& path, int& fd) {
  // On success the open descriptor is handed out through `fd`, and the caller has to close it.
  return new_name_beside(target, ".tmp", path, "a temporary file", [&fd](const fs::path& name) {
    fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return fd >= 0;
  });
}

// A second name for the file at `target`, through which it can be put back.
fs::path keep_old_file(const fs::path& target, const std::string& path) {
  return new_name_beside(target, ".old", path, "a copy of the old file",
                         [&target](const fs::path& name) {
                           // A hard link copies no data: when the target name is later renamed
                           // over or removed, the old contents live on under this name.
                           return ::link(target.c_str(), name.c_str()) == 0;
                         });
}

void keep_permissions_of(const fs::path& target, const fs::path& temporary) {
  std::error_code error;
  // With no regular file at the target, the temporary keeps the mode it was created with.
  const fs::file_status status = fs::status(target, error);
  if (!error && fs::is_regular_file(status))
    fs::permissions(temporary, status.permissions(), fs::perm_options::replace, error);
}

void remove_quietly(const fs::path& file) {
  // Taking an error code keeps a failed removal from throwing over the exception that cleanup code
  // is about to pass on.
  std::error_code ignored;
  fs::remove(file, ignored);
}

// Returns a complete, closed temporary that the caller must rename or remove; if it throws, it has
// already tried to remove the file. The stream does the writing, while `fd` stays open on the same
// file because fsync needs a descriptor.
fs::path write_temporary(const fs::path& target, const std::string& path,
                         const std::function<void(std::ostream&)>& write) {
  int fd = -1;
  const fs::path temporary = create_temporary_beside(target, path, fd);
  try {
    std::ofstream out(temporary, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!out) fail(path, "cannot open the temporary file " + temporary.string());
    // Cleared so that a nonzero errno after a stream failure comes from the writing; streams need
    // not set it, hence the plain "write error" fallback below.
    errno = 0;
    try {
      write(out);
    } catch (const std::exception& failure) {
      // Rewrapped so that the message names the file as well as the fault.
      fail(path, failure.what());
    }
    out.flush();
    out.close();
    if (out.fail())
      fail(path, errno ? std::string("write error: ") + std::strerror(errno) : "write error");
    // The data must be on disk before the rename makes it the file.
    if (::fsync(fd) != 0) fail(path, std::string("cannot flush to disk: ") + std::strerror(errno));
    const int closing = ::close(fd);
    // Reset before `closing` is checked, or the handler below would close the same descriptor
    // number a second time.
    fd = -1;
    if (closing != 0) fail(path, std::string("write error: ") + std::strerror(errno));
    keep_permissions_of(target, temporary);
    return temporary;
  } catch (...) {
    if (fd >= 0) ::close(fd);
    remove_quietly(temporary);
    throw;
  }
}

void put_in_place(const fs::path& temporary, const fs::path& target, const std::string& path) {
  std::error_code error;
  fs::rename(temporary, target, error);
  if (error) fail(path, "cannot replace it: " + error.message());
}

}  // namespace

void replace_file(const std::string& path, const std::function<void(std::ostream&)>& write) {
  const fs::path target = file_behind(fs::path(path));
  const fs::path temporary = write_temporary(target, path, write);
  try {
    put_in_place(temporary, target, path);
  } catch (...) {
    remove_quietly(temporary);
    throw;
  }
}

file_set_replacement::~file_set_replacement() { discard(); }

void file_set_replacement::discard() {
  for (const staged_file& file : staged_)
    if (!file.temporary.empty()) remove_quietly(file.temporary);
  staged_.clear();
}

void file_set_replacement::stage(const std::string& path,
                                 const std::function<void(std::ostream&)>& write) {
  const fs::path target = file_behind(fs::path(path));
  // The entry is added only after the write has succeeded, so a throwing `write` leaves earlier
  // entries alone.
  staged_.push_back({path, target.string(), write_temporary(target, path, write).string()});
}

void file_set_replacement::stage_removal(const std::string& path) {
  // The path is not resolved here, unlike in stage: for a symbolic link, the link itself is what
  // commit removes.
  staged_.push_back({path, path, std::string()});
}

bool file_set_replacement::commit(const std::function<bool()>& stop) {
  struct placed {
    fs::path target;
    fs::path old_file;  // empty when nothing stood at the target
  };
  std::vector<placed> done;
  // Undoing runs backwards so that a target staged twice ends up right: the second step saved the
  // first step's new text, and the original has to be put back last.
  auto take_back = [&done] {
    for (auto it = done.rbegin(); it != done.rend(); ++it) {
      std::error_code ignored;
      if (it->old_file.empty())
        fs::remove(it->target, ignored);
      else
        fs::rename(it->old_file, it->target, ignored);
    }
  };
  try {
    for (const staged_file& file : staged_) {
      // Asked ahead of the first file too, but not after the last; an exception from `stop` is
      // undone like any other failure.
      if (stop && stop()) {
        take_back();
        discard();
        return false;
      }
      std::error_code error;
      const fs::file_status status = fs::symlink_status(file.target, error);
      const bool existed = fs::exists(status) && !fs::is_directory(status);
      fs::path old_file = existed ? keep_old_file(file.target, file.path) : fs::path();
      try {
        if (!file.temporary.empty()) {
          put_in_place(file.temporary, file.target, file.path);
        } else if (existed) {
          fs::remove(file.target, error);
          if (error) fail(file.path, "cannot remove it: " + error.message());
        }
      } catch (...) {
        // The step failed, so the target still has its old file and only the spare name must go;
        // this file is not in `done` and take_back will not touch it.
        if (!old_file.empty()) remove_quietly(old_file);
        throw;
      }
      done.push_back({file.target, old_file});
    }
  } catch (...) {
    take_back();
    discard();
    throw;
  }
  // The old files are dropped only now, because until the last file is in place any of them may be
  // needed by take_back.
  for (const placed& file : done)
    if (!file.old_file.empty()) remove_quietly(file.old_file);
  // The temporaries have been renamed to their targets, so there is nothing left for discard to
  // remove.
  staged_.clear();
  return true;
}

}  // namespace brismere
