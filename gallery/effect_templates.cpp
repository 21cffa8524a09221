/*
 * Finds ready-made effects on disk and gives them display names. templates_folder picks the folder
 * and templates_in lists one, calling template_name for each file it keeps. File system errors in
 * these lookups go into error codes instead of exceptions, so a bad folder gives an empty result
 * or a shorter list.
 */
#include "gallery/effect_templates.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "textures/data_folders.h"

namespace brismere {

std::string template_name(const std::filesystem::path& file) {
  std::string name = file.stem().string();
  bool word_start = true;
  for (char& c : name) {
    if (c == '_' || c == '-') c = ' ';
    if (word_start) c = char(std::toupper(static_cast<unsigned char>(c)));
    word_start = c == ' ';
  }
  return name;
}

std::vector<effect_template> templates_in(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::vector<effect_template> found;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const fs::path& file = entry->path();
    const std::string file_name = file.filename().string();
    // Kept apart from error, which ends the loop: a file whose kind can't be read is skipped and
    // the listing goes on.
    std::error_code kind_error;
    if (file.extension() != ".spe" || file_name[0] == '.' || !entry->is_regular_file(kind_error))
      continue;
    found.push_back({template_name(file), file});
  }
  std::sort(found.begin(), found.end(),
            [](const effect_template& a, const effect_template& b) { return a.name < b.name; });
  return found;
}

std::filesystem::path templates_folder() {
  for (const std::filesystem::path& folder : data_folders()) {
    std::error_code error;
    if (std::filesystem::is_directory(folder / "templates", error)) return folder / "templates";
  }
  return {};
}

}  // namespace brismere
