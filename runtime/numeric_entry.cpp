#include "runtime/numeric_entry.h"

#include <boost/regex.hpp>

#include <locale>
#include <sstream>
#include <stdexcept>

namespace {

// Both patterns also match the empty text; an empty match is a rejection.
bool has_nonempty_match(const std::string& text, const boost::regex& pattern) {
  try {
    boost::smatch match;
    return boost::regex_search(text, match, pattern) && match.length(0) > 0;
  } catch (const std::runtime_error&) {
    // The regex engine gives up on pathological input instead of hanging.
    return false;
  }
}

// The stream reads in the classic locale: a comma-decimal user locale must
// not turn "0.5" into 0. Overflow and a missing number both set failbit. The
// stream is built once per thread: building and imbuing one costs several
// times the read, and the file reader converts every number it finds.
template <typename Number>
std::optional<Number> read_number(const std::string& text) {
  thread_local std::istringstream in = [] {
    std::istringstream stream;
    stream.imbue(std::locale::classic());
    return stream;
  }();
  in.clear();
  in.str(text);
  Number value{};
  if (!(in >> value)) return std::nullopt;
  return value;
}

const boost::regex& float_pattern() {
  static const boost::regex pattern(R"(^-?\d*(\.\d+)?$)");
  return pattern;
}

const boost::regex& int_pattern() {
  static const boost::regex pattern(R"(^-?\d*$)");
  return pattern;
}

}  // namespace

bool is_float_text(std::string text) { return has_nonempty_match(text, float_pattern()); }

bool is_int_text(std::string text) { return has_nonempty_match(text, int_pattern()); }

float text_to_float(std::string text) { return read_number<float>(text).value_or(0.0f); }

int text_to_int(std::string text) { return read_number<int>(text).value_or(0); }

std::optional<float> parse_float_text(const std::string& text) {
  if (!is_float_text(text)) return std::nullopt;
  return read_number<float>(text);
}

std::optional<int> parse_int_text(const std::string& text) {
  if (!is_int_text(text)) return std::nullopt;
  return read_number<int>(text);
}
