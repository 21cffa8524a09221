// Checks or rewrites the table of keys in the emitter file's docs from the
// setting table (settings_markdown.h).
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/settings_doc/settings_markdown.h"

using namespace brismere;

namespace {

// The line break is part of each marker and the file is read in binary, so a marker line that ends
// in CR LF is not matched.
constexpr char begin_marker[] = "<!-- settings table: made by tools/settings_doc -->\n";
constexpr char end_marker[] = "<!-- end of settings table -->\n";

int usage() {
  std::fprintf(stderr, "usage: settings_doc --check|--write FILE.md\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return usage();
  const bool write = std::strcmp(argv[1], "--write") == 0;
  if (!write && std::strcmp(argv[1], "--check") != 0) return usage();
  const std::string path = argv[2];
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // A file that cannot be opened is caught here; an empty one passes and is turned away by the
  // marker search.
  if (!in) {
    std::fprintf(stderr, "settings_doc: cannot read %s\n", path.c_str());
    return 1;
  }
  std::string doc = text.str();
  const std::size_t begin = doc.find(begin_marker);
  const std::size_t end = doc.find(end_marker);
  if (begin == std::string::npos || end == std::string::npos || end < begin) {
    std::fprintf(stderr, "settings_doc: %s has no settings table between its markers\n",
                 path.c_str());
    return 1;
  }
  // Just the text between the markers is compared and replaced. The markers themselves stay, so
  // the next run finds them again.
  const std::size_t from = begin + std::strlen(begin_marker);
  const std::string wanted = settings_markdown();
  // A table that is up to date ends the run with 0 in both modes, so --write leaves such a file
  // untouched.
  if (doc.compare(from, end - from, wanted) == 0) return 0;
  if (!write) {
    std::fprintf(stderr,
                 "settings_doc: the table of keys in %s differs from the setting table; run "
                 "settings_doc --write %s\n",
                 path.c_str(), path.c_str());
    return 1;
  }
  doc.replace(from, end - from, wanted);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << doc;
  return out ? 0 : 1;
}
