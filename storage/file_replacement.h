#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace brismere {

// Writes a whole file through `write` so that a failed write never costs the
// file it was to replace: the text goes to a new temporary file in the same
// folder, which only a complete, flushed and closed write renames over
// `path`. On any failure (including an exception from `write`) the temporary
// file is removed, whatever stood at `path` is left as it was, and
// std::runtime_error names the path and the fault. A symbolic link at `path`
// is followed, so the file it points to is replaced and the link kept; an
// existing file's permissions carry over.
void replace_file(const std::string& path, const std::function<void(std::ostream&)>& write);

// Several files replaced (or removed) as one, each as replace_file does it:
// every file is first staged complete in a temporary file beside it, and only
// commit() puts them in place and removes what is to go. A failure, a commit
// that is stopped, or a set dropped before commit (a cancelled export), leaves
// every target as it was and no temporary file behind.
class file_set_replacement {
 public:
  file_set_replacement() = default;
  ~file_set_replacement();
  file_set_replacement(const file_set_replacement&) = delete;
  file_set_replacement& operator=(const file_set_replacement&) = delete;

  // Throws std::runtime_error naming `path` when its new text cannot be
  // written; what was staged before stays staged.
  void stage(const std::string& path, const std::function<void(std::ostream&)>& write);

  // Removes the file at `path` on commit, where it can be put back from.
  void stage_removal(const std::string& path);

  // Puts every staged file in place and removes those staged for removal,
  // in the order staged. When one cannot be, those already done are taken
  // back, so each target is again what it was (or absent), and
  // std::runtime_error names the file that failed. `stop`, when given, is
  // asked before each file: once it says yes, what was done is taken back
  // the same way, nothing staged is kept, and commit returns false.
  bool commit(const std::function<bool()>& stop = nullptr);

 private:
  struct staged_file {
    std::string path;
    std::string target;
    // Empty for a removal.
    std::string temporary;
  };
  void discard();

  std::vector<staged_file> staged_;
};

}  // namespace brismere
