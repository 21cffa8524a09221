#include "runtime/numeric_entry.h"

#include <locale>
#include <sstream>

#include "runtime/text_search.h"

namespace brismere {

namespace {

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

// The signed digits at the start of [at, limit): where they end.
text_cursor skip_signed_digits(text_cursor at, text_cursor limit) {
  if (at != limit && *at == '-') ++at;
  return skip_digits(at, limit);
}

}  // namespace

// The whole text must match: a line break ends nothing early.
bool is_float_text(std::string text) {
  const text_cursor limit = text.cend();
  text_cursor at = skip_signed_digits(text.cbegin(), limit);
  if (at != limit && *at == '.') {
    const text_cursor fraction = skip_digits(at + 1, limit);
    if (fraction == at + 1) return false;
    at = fraction;
  }
  return !text.empty() && at == limit;
}

bool is_int_text(std::string text) {
  return !text.empty() && skip_signed_digits(text.cbegin(), text.cend()) == text.cend();
}

float text_to_float(std::string text) { return read_number<float>(text).value_or(0.0f); }

int text_to_int(std::string text) { return read_number<int>(text).value_or(0); }

std::optional<float> float_in_text(const std::string& text) { return read_number<float>(text); }

std::optional<long long> whole_in_text(const std::string& text) {
  return read_number<long long>(text);
}

std::optional<float> parse_float_text(const std::string& text) {
  if (!is_float_text(text)) return std::nullopt;
  return read_number<float>(text);
}

std::optional<int> parse_int_text(const std::string& text) {
  if (!is_int_text(text)) return std::nullopt;
  return read_number<int>(text);
}

}  // namespace brismere
