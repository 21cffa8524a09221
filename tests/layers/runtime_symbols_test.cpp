// What the runtime's libraries define, as the linker of a game sees it, read
// with nm and demangled: none of the editor's own code, and only names of
// the runtime's own. A name of the runtime's own is one in namespace
// brismere (functions, data, vtables and type information alike), or an
// instantiation of a standard library template over one of its types
// (std::vector<brismere::particle>). Standard library code over standard
// types alone comes with weak or unique binding, which every object file
// using the same template emits and the linker merges: it can clash with
// nothing. Any other defined global name could collide with a game's own,
// or silently replace it.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <cxxabi.h>
#include <gtest/gtest.h>

namespace {

struct defined_symbol {
  char binding;      // nm's type letter: T, D, B, R, W, V, u...
  std::string name;  // demangled
};

std::string demangled(const std::string& name) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), std::free);
  return status == 0 ? std::string(readable.get()) : name;
}

// The defined global symbols of `library`; for a shared library those it
// exports.
std::vector<defined_symbol> defined_symbols(const std::string& library, bool shared) {
  const std::string command = std::string("nm --defined-only ") + (shared ? "-D " : "-g ") +
                              "'" + library + "' 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::vector<defined_symbol> symbols;
  if (!pipe) return symbols;
  char line[16384];
  while (std::fgets(line, sizeof line, pipe.get())) {
    // "<address> <type> <name>"; archive member headers and blank lines
    // have no type.
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    const std::size_t type_at = text.find(' ');
    if (type_at == std::string::npos || type_at + 3 > text.size() || text[type_at + 2] != ' ')
      continue;
    symbols.push_back({text[type_at + 1], demangled(text.substr(type_at + 3))});
  }
  return symbols;
}

bool starts_with(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The entity a demangled name names: without the words before a vtable or
// type information, and for a function without its return type and
// parameters.
std::string entity_of(std::string name) {
  for (const char* prefix : {"vtable for ", "typeinfo for ", "typeinfo name for ", "VTT for ",
                             "construction vtable for ", "guard variable for ",
                             "non-virtual thunk to ", "virtual thunk to "}) {
    if (starts_with(name, prefix)) name.erase(0, std::string(prefix).size());
  }
  // The parameter list starts at the first '(' outside template arguments,
  // and a return type ends at the last space before it outside them.
  int depth = 0;
  std::size_t entity_start = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '<') ++depth;
    if (c == '>') --depth;
    if (depth != 0) continue;
    if (c == '(') return name.substr(entity_start, i - entity_start);
    // The space in a conversion operator's or an operator's name is part of it.
    const bool in_operator_name = name.compare(0, i, "operator") == 0 ||
                                  (i >= 10 && name.compare(i - 10, 10, "::operator") == 0);
    if (c == ' ' && !in_operator_name && !starts_with(name.substr(i + 1), "["))
      entity_start = i + 1;
  }
  return name;
}

bool weak_or_unique(char binding) {
  return binding == 'W' || binding == 'V' || binding == 'u' || binding == 'w' || binding == 'v';
}

bool standard_library(const std::string& entity) {
  return starts_with(entity, "std::") || starts_with(entity, "__gnu_cxx::");
}

// Why `symbol` is no name of the runtime's own; empty when it is one.
std::string foreign(const defined_symbol& symbol) {
  const std::string entity = entity_of(symbol.name);
  if (starts_with(entity, "brismere::")) return {};
  if (standard_library(entity) && entity.find("brismere::") != std::string::npos) return {};
  if (weak_or_unique(symbol.binding) && standard_library(entity)) return {};
  // The standard library's inline placement forms of new, which an
  // unoptimised build keeps as weak definitions: every program's are the same.
  if (weak_or_unique(symbol.binding) && (symbol.name == "operator new(unsigned long, void*)" ||
                                         symbol.name == "operator new[](unsigned long, void*)"))
    return {};
  // The unwinder's weak references to the C++ personality routine and to
  // type information of the standard library's exceptions.
  if (weak_or_unique(symbol.binding) && starts_with(symbol.name, "DW.ref.")) {
    const std::string referred = symbol.name.substr(std::string("DW.ref.").size());
    if (referred == "__gxx_personality_v0" || starts_with(referred, "_ZTISt")) return {};
  }
  return std::string(1, symbol.binding) + " " + symbol.name;
}

// What only the editor uses: a game that plays effects links none of it.
bool editor_only(const std::string& name) {
  for (const char* part : {"edit_session", "edit_history", "change_signal", "playback",
                           "simulation_clock", "draw_budget", "effect_document", "texture_cache",
                           "texture_loader"}) {
    if (name.find(std::string("brismere::") + part) != std::string::npos) return true;
  }
  return false;
}

void expect_only_own_names(const std::string& library, bool shared) {
  const std::vector<defined_symbol> symbols = defined_symbols(library, shared);
  ASSERT_FALSE(symbols.empty()) << "nm read no symbols from " << library;
  std::size_t own = 0;
  for (const defined_symbol& symbol : symbols) {
    const std::string why = foreign(symbol);
    EXPECT_TRUE(why.empty()) << library << " defines " << why;
    EXPECT_FALSE(editor_only(symbol.name)) << library << " holds the editor's " << symbol.name;
    if (why.empty() && starts_with(entity_of(symbol.name), "brismere::")) ++own;
  }
  // The public API at least: effects, instances and the load error.
  EXPECT_GT(own, 10u) << library;
}

}  // namespace

TEST(RuntimeSymbols, TheSharedLibraryExportsOnlyItsOwnNames) {
  expect_only_own_names(RUNTIME_SHARED_LIBRARY, true);
}

TEST(RuntimeSymbols, TheStaticLibraryDefinesOnlyItsOwnNames) {
  expect_only_own_names(RUNTIME_STATIC_LIBRARY, false);
}

// The checker itself: names a game could collide with are caught.
TEST(RuntimeSymbols, PlainAndForeignNamesAreCaught) {
  struct symbol_case {
    defined_symbol symbol;
    bool own;
  };
  const symbol_case cases[] = {
      {{'T', "brismere::random_generator::draw()"}, true},
      {{'T', "brismere::text_to_int(std::basic_string_view<char, std::char_traits<char> >, int&)"},
       true},
      {{'V', "vtable for brismere::load_error"}, true},
      {{'W', "std::vector<brismere::particle, std::allocator<brismere::particle> >::~vector()"},
       true},
      {{'W', "void std::vector<int, std::allocator<int> >::_M_realloc_insert<int const&>(int*, "
             "int const&)"},
       true},
      {{'T', "random_generator::draw()"}, false},
      {{'T', "text_to_int(std::basic_string_view<char, std::char_traits<char> >, int&)"}, false},
      {{'T', "foo(brismere::particle const&)"}, false},
      {{'B', "edit_session_count"}, false},
      {{'T', "std::vector<int, std::allocator<int> >::size() const"}, false},
      {{'W', "std::optional<float>::operator bool() const"}, true},
      {{'W', "operator new(unsigned long, void*)"}, true},
      {{'T', "operator new(unsigned long)"}, false},
      {{'T', "game::operator bool() const"}, false},
      {{'V', "DW.ref.__gxx_personality_v0"}, true},
      {{'V', "DW.ref._ZTISt13runtime_error"}, true},
      {{'V', "DW.ref._ZTI9game_fault"}, false},
  };
  for (const symbol_case& c : cases) {
    EXPECT_EQ(foreign(c.symbol).empty(), c.own) << c.symbol.name;
  }
}
