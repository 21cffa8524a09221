/*
 * Checks command line handling at two levels. The CommandLine tests call parse_command_line in
 * this process and look at the returned request. The CommandLineProgram tests run the built binary
 * through the shell, with its output captured in temporary files, and check the exit status and
 * both streams.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/runtime/process_temp_file.h"

namespace brismere {

namespace {

using action = command_line_request::action;

// Puts a program name in front, as argv[0] would hold it, so the cases list only what a user types
// after it.
command_line_request parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "brismere");
  return parse_command_line(int(arguments.size()), arguments.data());
}

struct parse_case {
  const char* name;
  std::vector<const char*> arguments;
  action what;
  std::string file;
};

TEST(CommandLine, ArgumentsGiveTheRequest) {
  // Each row gives the arguments, the expected action and the expected file, which is empty when
  // none is to be reported. "fire.spe --help" shows that help drops the file, and "--frobnicate
  // --help" that an earlier unknown option wins over help.
  const parse_case cases[] = {
      {"nothing", {}, action::start, ""},
      {"a file", {"fire.spe"}, action::start, "fire.spe"},
      {"a file with a path", {"/tmp/fx/fire.spe"}, action::start, "/tmp/fx/fire.spe"},
      {"help", {"--help"}, action::help, ""},
      {"short help", {"-h"}, action::help, ""},
      {"version", {"--version"}, action::version, ""},
      {"help after a file", {"fire.spe", "--help"}, action::help, ""},
      {"a lone dash is a file name", {"-"}, action::start, "-"},
      {"a file after the end of options", {"--", "--odd.spe"}, action::start, "--odd.spe"},
      {"unknown long option", {"--frobnicate"}, action::usage_error, ""},
      {"unknown short option", {"-x"}, action::usage_error, ""},
      {"option glued to a value", {"--version=2"}, action::usage_error, ""},
      {"unknown option before help", {"--frobnicate", "--help"}, action::usage_error, ""},
      {"two files", {"a.spe", "b.spe"}, action::usage_error, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const command_line_request request = parse(c.arguments);
    EXPECT_EQ(request.what, c.what);
    EXPECT_EQ(request.emitter_file, c.file);
    // Ties the two together in both directions: a usage error must carry a message, and any other
    // action must have none.
    EXPECT_EQ(request.error.empty(), c.what != action::usage_error);
  }
}

TEST(CommandLine, UsageErrorNamesTheCulprit) {
  // The quotes are part of the search, so the argument has to appear quoted and whole in the
  // message.
  EXPECT_NE(parse({"--frobnicate"}).error.find("'--frobnicate'"), std::string::npos);
  const std::string two = parse({"a.spe", "b.spe"}).error;
  EXPECT_NE(two.find("'a.spe'"), std::string::npos) << two;
  EXPECT_NE(two.find("'b.spe'"), std::string::npos) << two;
}

// What the installed program prints and returns, run as a user runs it.
struct run_result {
  // Stays -1 unless the program exits by itself, so a crash cannot pass for an exit status.
  int status = -1;
  std::string out;
  std::string err;
};

std::string text_of(const std::string& path) {
  std::string text;
  // A file that cannot be opened reads as empty text.
  if (FILE* file = std::fopen(path.c_str(), "rb")) {
    std::array<char, 4096> buffer;
    // fread returns 0 at the end of the file, which ends the loop; a short last block is appended
    // with its true length.
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), file))
      text.append(buffer.data(), n);
    std::fclose(file);
  }
  return text;
}

// Without a display: a program that opened a window would fail instead of
// printing and exiting.
run_result run_program(const std::string& arguments) {
  const std::string out = process_temp_file("command_line_out.txt");
  const std::string err = process_temp_file("command_line_err.txt");
  // `arguments` goes to the shell unquoted, so "--frobnicate fire.spe" arrives as two arguments.
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(BRISMERE_BINARY) +
                              " " + arguments + " >" + out + " 2>" + err;
  run_result result;
  const int status = std::system(command.c_str());
  // system() returns a wait status rather than the exit code: an exit with 2 has to be unpacked by
  // WEXITSTATUS to compare as 2.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = text_of(out);
  result.err = text_of(err);
  std::remove(out.c_str());
  std::remove(err.c_str());
  return result;
}

TEST(CommandLineProgram, HelpPrintsTheUsageAndExits) {
  const run_result result = run_program("--help");
  EXPECT_EQ(result.status, 0);
  // rfind from position 0 can only match at the very start, so this tests that the output begins
  // with the usage line.
  EXPECT_EQ(result.out.rfind("Usage: brismere [FILE.spe]\n", 0), 0u) << result.out;
  // The renderer and each of its options are named.
  for (const char* option : {"--version", "--render", "--sheet", "--sequence", "--gif",
                             "--frames", "--every", "--warmup", "--size", "--zoom",
                             "--background", "--columns", "--loop"})
    EXPECT_NE(result.out.find(option), std::string::npos) << option;
  EXPECT_EQ(result.err, "");
}

TEST(CommandLineProgram, VersionPrintsTheProjectVersionAndExits) {
  const run_result result = run_program("--version");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, std::string("brismere ") + BRISMERE_VERSION + "\n");
  EXPECT_EQ(result.err, "");
}

TEST(CommandLineProgram, UnknownOptionIsAnErrorWithTheUsageAndStatus2) {
  const run_result result = run_program("--frobnicate fire.spe");
  EXPECT_EQ(result.status, 2);
  // Standard output must stay empty on an error; the message and the usage both go to standard
  // error.
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err.rfind("brismere: unknown option '--frobnicate'\n", 0), 0u) << result.err;
  EXPECT_NE(result.err.find("Usage: brismere [FILE.spe]"), std::string::npos) << result.err;
}

}  // namespace

}  // namespace brismere
