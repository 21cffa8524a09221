#include "runtime/emitter_writer.h"

#include <ios>
#include <locale>

#include "engine/default_emitter.h"

namespace brismere {

namespace {

// Puts the stream in the number format of the file for the life of a write.
class file_number_format {
 public:
  explicit file_number_format(std::ostream& out)
      : out_(out),
        locale_(out.imbue(std::locale::classic())),
        flags_(out.flags(std::ios::skipws | std::ios::dec)),
        precision_(out.precision(6)),
        width_(out.width(0)) {}
  ~file_number_format() {
    out_.imbue(locale_);
    out_.flags(flags_);
    out_.precision(precision_);
    out_.width(width_);
  }
  file_number_format(const file_number_format&) = delete;
  file_number_format& operator=(const file_number_format&) = delete;

 private:
  std::ostream& out_;
  std::locale locale_;
  std::ios::fmtflags flags_;
  std::streamsize precision_;
  std::streamsize width_;
};

}  // namespace

std::ostream& write_color_map(std::ostream& out, const color_map& map) {
  file_number_format format(out);
  out << "<color_map>\n";
  for (const auto& point : map.points()) {
    out << point.key << " :: ( " << point.color.r << " , " << point.color.g << " , "
        << point.color.b << " , " << point.color.a << " )\n";
  }
  out << "<\\color_map>\n";
  return out;
}

void write_standard_emitter(std::ostream& out, const standard_emitter& emitter) {
  file_number_format format(out);
  out << "<standard_emitter>\n" << std::endl;
  out << "dir: " << emitter.dir << std::endl;
  out << "g: " << emitter.g << std::endl;
  out << "emit_rate: " << emitter.emit_rate << std::endl;
  out << "speed: " << emitter.speed << std::endl;
  // Only a changed lifespan is written, so that a default emitter's file stays
  // what it always was. Readers that do not know the key skip it and its
  // number; it stands outside the colour map, whose every number counts.
  if (emitter.lifespan != default_lifespan) out << "lifespan: " << emitter.lifespan << std::endl;
  out << "texture_file: \"" << emitter.texture_file << '"' << std::endl;
  out << "color_fun:\n\n";
  write_color_map(out, emitter.color_fun) << std::endl;
  out << "<\\standard_emitter>" << std::endl << std::endl;
}

}  // namespace brismere
