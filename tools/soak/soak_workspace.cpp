/*
 * Builds a temporary folder tree for a soak run and hands out paths in it, with a few outside it
 * that are meant to fail. The constructor copies textures and corpus files in and lists the corpus
 * copies; the target methods then draw from that list, from remembered exports and from fixed
 * awkward places. Saved files and frame folders take their numbers from one counter, so no number
 * is used twice. The destructor deletes the tree.
 */
#include "tools/soak/soak_workspace.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace brismere {

namespace fs = std::filesystem;

namespace {

// `items` must not be empty, as size() - 1 would wrap round to the largest std::size_t. The result
// refers into `items` and lasts no longer than it.
template <class T>
const T& pick(const std::vector<T>& items, std::mt19937_64& random) {
  return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
}

void write_bytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Texture files a user might leave in the folder: each broken differently.
void add_broken_textures(const fs::path& textures) {
  write_bytes(textures / "empty.rgb", "");
  write_bytes(textures / "not-an-image.rgb", "this is a note, not a picture\n");
  // An SGI header that promises far more than the file holds.
  std::string header(512, '\0');
  header[0] = char(0x01), header[1] = char(0xda), header[3] = 1, header[5] = 3;
  // Width and height are big-endian 0x7fff, 32767 each; with 4 channels of one byte that claims
  // about 4.3 GB from a 512-byte file.
  header[6] = char(0x7f), header[7] = char(0xff), header[8] = char(0x7f), header[9] = char(0xff);
  header[11] = 4;
  write_bytes(textures / "truncated.rgb", header);
  // The length is given because the zero byte would otherwise end the string after two bytes.
  write_bytes(textures / "wrong-extension.png", std::string("\x01\xda\x00\x01", 4));
  fs::create_directories(textures / "a-folder.rgb");
}

}  // namespace

soak_workspace::soak_workspace(const fs::path& project) {
  // mkdtemp writes the chosen name over the Xs, so this must be a writable array.
  char name[] = "/tmp/brismere-soak-XXXXXX";
  if (!mkdtemp(name)) throw std::system_error(errno, std::generic_category(), "mkdtemp");
  folder_ = name;
  fs::copy(project / "particle_images", folder_ / "particle_images", fs::copy_options::recursive);
  add_broken_textures(folder_ / "particle_images");
  output_ = folder_ / "out";
  fs::create_directories(output_);
  write_bytes(folder_ / "empty.spe", "");
  // Copies: a file the run opens is saved back to where it came from, and
  // the project's own corpus must stay as it is.
  for (const char* corpus : {"spe", "images", "sgi"}) {
    const fs::path copy = folder_ / "corpus" / corpus;
    fs::create_directories(copy);
    for (const auto& entry : fs::directory_iterator(project / "tests" / "corpus" / corpus)) {
      if (!entry.is_regular_file()) continue;
      fs::copy_file(entry.path(), copy / entry.path().filename());
      corpus_.push_back((copy / entry.path().filename()).string());
    }
  }
}

soak_workspace::~soak_workspace() {
  // With an error code, a failed removal is not thrown out of the destructor, which would end the
  // program.
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

std::string soak_workspace::save_target(std::mt19937_64& random) {
  // Repeats weight the draw: three of the twelve entries are ".spe", a quarter.
  static const std::vector<std::string> extensions = {".spe", ".spe", ".spe", "",    ".png",
                                                      ".bmp", ".rgb", ".jpg", ".tif", ".gif",
                                                      ".SPE", ".txt"};
  // Runs as root in CI, where permissions stop nothing: places that no
  // permission makes writable.
  const std::vector<std::string> unwritable = {"/proc/brismere-soak.spe",
                                               "/nonexistent-folder/brismere.spe",
                                               output_.string()};
  if (std::uniform_int_distribution<int>(0, 9)(random) == 0) return pick(unwritable, random);
  const std::string name = "file" + std::to_string(next_name_++) + pick(extensions, random);
  return (output_ / name).string();
}

std::string soak_workspace::open_target(std::mt19937_64& random) const {
  switch (std::uniform_int_distribution<int>(0, 5)(random)) {
    // Until an export is remembered this falls through to the corpus, which then gets three draws
    // in six instead of two.
    case 0:
      if (!exported_.empty()) return pick(exported_, random);
      [[fallthrough]];
    case 1:
    case 2:
      return pick(corpus_, random);
    case 3:
      return (folder_ / "particle_images" / "particle8.rgb").string();
    case 4:
      return (folder_ / "empty.spe").string();
    default:
      return std::uniform_int_distribution<int>(0, 1)(random) ? (folder_ / "missing.spe").string()
                                                              : output_.string();
  }
}

std::string soak_workspace::folder_target(std::mt19937_64& random) {
  if (std::uniform_int_distribution<int>(0, 9)(random) == 0) return "/proc/brismere-soak-frames";
  const fs::path folder = output_ / ("frames" + std::to_string(next_name_++));
  return folder.string();
}

}  // namespace brismere
