#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace brismere {

// The folder a soak run works in, which it becomes the working folder of: a
// copy of the project's textures with broken texture files beside them, a
// place for what the run exports, and the files a user might pick to open
// (copies of the fuzz corpora among them, which saves may overwrite).
// Everything goes when the run ends.
class soak_workspace {
 public:
  // `project` is the source tree, for its textures and the fuzz corpora.
  explicit soak_workspace(const std::filesystem::path& project);
  ~soak_workspace();
  soak_workspace(const soak_workspace&) = delete;
  soak_workspace& operator=(const soak_workspace&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

  // A path to save to: usually a fresh file in the output folder with a
  // random extension (or none), sometimes a place that cannot be written.
  std::string save_target(std::mt19937_64& random);
  // A path to open: a corpus file, a file the run exported, a texture, an
  // empty or missing file, or a folder.
  std::string open_target(std::mt19937_64& random) const;
  // A folder to export frames into, sometimes one that cannot be written.
  std::string folder_target(std::mt19937_64& random);

  // Files the run has exported that a later open may pick.
  void remember_export(const std::string& path) { exported_.push_back(path); }
  const std::vector<std::string>& exported() const { return exported_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path output_;
  std::vector<std::string> corpus_;
  std::vector<std::string> exported_;
  unsigned next_name_ = 0;
};

}  // namespace brismere
