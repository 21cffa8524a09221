#pragma once

#include <locale>
#include <string>

namespace brismere {

// A user locale whose decimal separator is a comma, as in German. The machine
// may have no such named locale installed, so the facet is built here.
struct comma_numpunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

// Makes the comma locale the global one for the life of a test.
class global_comma_locale {
 public:
  global_comma_locale()
      : saved_(std::locale::global(std::locale(std::locale::classic(), new comma_numpunct))) {}
  ~global_comma_locale() { std::locale::global(saved_); }
  global_comma_locale(const global_comma_locale&) = delete;
  global_comma_locale& operator=(const global_comma_locale&) = delete;

 private:
  std::locale saved_;
};

}  // namespace brismere
