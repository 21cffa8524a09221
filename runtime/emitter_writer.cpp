/*
 * Writes an emitter as the tagged text block the reader parses back. The setting table drives the
 * order: each row goes to write_entry, which picks a form by the row's kind and hands colours,
 * sizes and paths to their own block writers. Every public writer first sets the stream's number
 * format through a guard object, so nested calls simply save and restore the same format again.
 */
#include "runtime/emitter_writer.h"

#include <cmath>
#include <ios>
#include <locale>
#include <sstream>
#include <vector>

#include "engine/emission_timing.h"
#include "engine/path_keys.h"
#include "engine/setting_table.h"

namespace brismere {

namespace {

// Puts the stream in the number format of the file for the life of a write.
class file_number_format {
 public:
  // Each setter returns the value it replaces, so one initializer both sets and saves. out_ has to
  // stay the first member, since the others are initialized through it in declaration order.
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

// The whole per-step rate nearest a per-second rate: what a reader that
// knows only emit_rate should emit.
double nearest_whole_rate(const emitter_settings& emitter) {
  // The caller must have checked that rate is set. Halves round away from zero.
  return std::round(double(*emitter.rate) / steps_per_second);
}

}  // namespace

// Uses the same guard and float output as the entries, so 0.12345678 is printed as 0.123457 and
// comes back as the float nearest to that.
float as_written(float number) {
  std::ostringstream out;
  {
    const file_number_format format(out);
    out << number;
  }
  std::istringstream in(out.str());
  in.imbue(std::locale::classic());
  float read = number;
  in >> read;
  return read;
}

namespace {

void write_value(std::ostream& out, const setting_row& row, double value) {
  switch (row.kind) {
    case setting_kind::real:
      // Narrowed to float first, so the digits match what as_written gets for the same number.
      out << static_cast<float>(value);
      return;
    case setting_kind::choice:
      // The value is an index into the row's names, as the reader stores it, and must be within
      // their range.
      out << '"' << row.choices[static_cast<std::size_t>(value)] << '"';
      return;
    default:
      out << static_cast<long long>(value);
      return;
  }
}

void write_entry(std::ostream& out, const setting_row& row, const emitter_settings& emitter) {
  switch (row.kind) {
    case setting_kind::texture:
      out << row.key << ": \"" << emitter.texture_file << '"' << std::endl;
      return;
    case setting_kind::colours:
      out << row.key << ":\n\n";
      write_color_map(out, emitter.color_fun) << std::endl;
      return;
    case setting_kind::sizes:
      // Without a size curve even the key is left out.
      if (!emitter.size_fun) return;
      out << row.key << ":\n\n";
      write_size_map(out, *emitter.size_fun) << std::endl;
      return;
    case setting_kind::path:
      if (emitter.path.empty()) return;
      out << row.key << ":\n\n";
      write_path(out, emitter.path) << std::endl;
      return;
    default:
      break;
  }
  if (!row.always_written && is_default(row, emitter)) return;
  // When a per-second rate is set, the emit_rate entry carries the whole rate derived from it
  // instead of the row's own value. Any other row that gets this far must have a value, because
  // the result of get is dereferenced unchecked.
  const bool derived_rate = std::string_view(row.key) == "emit_rate" && emitter.rate;
  out << row.key << ": ";
  write_value(out, row, derived_rate ? nearest_whole_rate(emitter) : *row.get(emitter));
  out << std::endl;
}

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

std::ostream& write_size_map(std::ostream& out, const size_curve& sizes) {
  file_number_format format(out);
  out << "<size_map>\n";
  for (const auto& point : sizes.points()) out << point.key << " :: " << point.factor << "\n";
  out << "<\\size_map>\n";
  return out;
}

std::ostream& write_path(std::ostream& out, const emitter_path& path) {
  file_number_format format(out);
  const std::vector<path_key> keys = keys_of_path(path);
  // A reader from before simplified paths knows only the place a step: a
  // path that does not shrink much keeps that form.
  if (keys.size() * 2 > path.size()) {
    out << "<path>\n";
    for (const path_point& place : path) out << place.x << ' ' << place.y << '\n';
    out << "<\\path>\n";
    return out;
  }
  out << "<path_keys>\n";
  for (const path_key& key : keys) out << key.step << ' ' << key.place.x << ' ' << key.place.y << '\n';
  out << "<\\path_keys>\n";
  return out;
}

void write_standard_emitter(std::ostream& out, const emitter_settings& emitter) {
  file_number_format format(out);
  out << "<standard_emitter>\n" << std::endl;
  for (const setting_row& row : setting_table()) write_entry(out, row, emitter);
  out << "<\\standard_emitter>" << std::endl << std::endl;
}

}  // namespace brismere
