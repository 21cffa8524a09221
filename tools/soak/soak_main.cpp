// Drives the real editor with a seeded random sequence of user actions for as
// long as asked, checking after each that nothing broke: no crash, sanitizer
// report, toolkit assert or escaped exception, no dialog left waiting, memory
// within bounds, exported files that read back. A failure prints the seed and
// the last actions; the same seed replays the same actions.
//
//   brismere_soak --project DIR [--seconds N] [--seed S] [--max-rss-mb M] [--trace]
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <unistd.h>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/toplevel.h>

#include "app/my_app.h"
#include "tools/gui_driver/event_loop.h"
#include "tools/gui_driver/main_window.h"
#include "tools/soak/soak_actions.h"
#include "tools/soak/soak_checks.h"
#include "tools/soak/soak_dialog_answers.h"
#include "tools/soak/soak_failure.h"
#include "tools/soak/soak_log.h"
#include "tools/soak/soak_toolkit_log.h"
#include "tools/soak/soak_workspace.h"

using namespace brismere;

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

namespace {

struct soak_options {
  fs::path project = ".";
  double seconds = 600;
  std::uint64_t seed = 0;
  std::size_t max_rss_mb = 4096;
  // Prints every action as it is done.
  bool trace = false;
};

[[noreturn]] void usage_error(const std::string& why) {
  std::fprintf(stderr,
               "brismere_soak: %s\nusage: brismere_soak --project DIR [--seconds N] [--seed S] "
               "[--max-rss-mb M] [--trace]\n",
               why.c_str());
  std::exit(2);
}

soak_options parse_options(int argc, char** argv) {
  soak_options options;
  // Without --seed a run gets a random one from 0 to 999999, which is printed at the start and in
  // a failure report.
  options.seed = std::random_device{}() % 1000000;
  for (int n = 1; n < argc; ++n) {
    const std::string option = argv[n];
    if (option == "--trace") {
      options.trace = true;
      continue;
    }
    if (n + 1 >= argc) usage_error("missing value after " + option);
    // Takes the value and moves past it, so the loop's own step lands on the next option.
    const std::string value = argv[++n];
    try {
      if (option == "--project") {
        options.project = value;
      } else if (option == "--seconds") {
        options.seconds = std::stod(value);
      } else if (option == "--seed") {
        options.seed = std::stoull(value);
      } else if (option == "--max-rss-mb") {
        options.max_rss_mb = std::stoul(value);
      } else {
        usage_error("unknown option " + option);
      }
    } catch (const std::logic_error&) {
      usage_error("not a number: " + value);
    }
  }
  return options;
}

// What the editor tells the user is expected here (damaged files, failed
// saves); it is counted, and no box waits for a click.
class counting_log : public wxLog {
 public:
  std::size_t messages = 0;

 protected:
  void DoLogTextAtLevel(wxLogLevel level, const wxString&) override {
    // A lower level is more severe, so errors and warnings count and ordinary messages do not.
    if (level <= wxLOG_Warning) ++messages;
  }
};

void fail_on_assert(const wxString& file, int line, const wxString& func, const wxString& cond,
                    const wxString& msg) {
  const std::string where = file.utf8_string() + ":" + std::to_string(line) + " in " +
                            func.utf8_string() + ": " + cond.utf8_string() + " " +
                            msg.utf8_string();
  // Only noted, since the handler is called from inside toolkit code; after_action throws it once
  // the action has returned. The text is copied there, so the local string may go.
  soak_checks::note_toolkit_assert(where.c_str());
}

// Where a hung editor waits, when gdb is there to say it.
void print_stacks() {
  const std::string command = "command -v gdb >/dev/null && gdb -p " + std::to_string(getpid()) +
                              " -batch -ex 'thread apply all bt' 1>&2";
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "soak: no stacks (gdb is missing)\n");
}

// Reports a hang: an action that has not come back within the limit.
class hang_watch {
 public:
  explicit hang_watch(std::chrono::seconds limit)
      : limit_(limit), watcher_([this] { watch(); }) {}
  // The watcher looks at the flag between sleeps, so the join takes up to about 200 ms.
  ~hang_watch() {
    done_ = true;
    watcher_.join();
  }
  // Nothing clears the time when an action ends, so the limit also covers the pause and the checks
  // that follow. It must stay above what those may wait: with 120 s, the 60 s that
  // check_steps_advance allows still fits.
  void action_started() { started_ = clock_type::now().time_since_epoch().count(); }

 private:
  void watch() {
    while (!done_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      const auto started = clock_type::time_point(clock_type::duration(started_.load()));
      // Zero means that no action has started yet, so the start of the editor is not timed.
      if (started_.load() != 0 && clock_type::now() - started > limit_) {
        std::fflush(stdout);
        soak_log::instance().report_failure("an action has not come back in " +
                                            std::to_string(limit_.count()) + " s (a hang)");
        print_stacks();
        // Leaves without destructors or exit handlers, as the main thread is still stuck in its
        // action. Standard output is flushed above because this exit need not do it.
        std::_Exit(1);
      }
    }
  }

  std::chrono::seconds limit_;
  std::atomic<bool> done_{false};
  std::atomic<clock_type::rep> started_{0};
  // Declared last so that the limit and both atomics are initialised before the thread that reads
  // them starts.
  std::thread watcher_;
};

// Has to run before the toolkit starts, so that settings looked up through these variables land in
// the workspace and not in the user's own home.
std::string private_home(const fs::path& workspace) {
  const fs::path home = workspace / "home";
  fs::create_directories(home);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
  return home.string();
}

// Returns the exit status: 0 when the time ran out without a failure, 1 when a check failed, 2
// when the toolkit or the editor did not start.
int run(const soak_options& options) {
  soak_log& log = soak_log::instance();
  log.start(options.seed);
  report_crashes_through_log();
  watch_toolkit_log();
  std::printf("soak: seed %llu for %.0f s\n", (unsigned long long)options.seed, options.seconds);
  std::fflush(stdout);

  // Made absolute before the working directory changes below; a relative path such as the default
  // "." would point into the workspace afterwards.
  soak_workspace workspace(fs::absolute(options.project));
  private_home(workspace.folder());
  fs::current_path(workspace.folder());

  wxSetAssertHandler(fail_on_assert);
  // wxEntryStart uses the application object that is already set, and wxEntryCleanup deletes it.
  wxApp::SetInstance(new MyApp);
  int toolkit_argc = 1;
  char program[] = "brismere";
  char* toolkit_argv[] = {program, nullptr};
  if (!wxEntryStart(toolkit_argc, toolkit_argv)) {
    std::fprintf(stderr, "soak: cannot start the toolkit (is there a display? run under xvfb-run)\n");
    return 2;
  }
  auto* messages = new counting_log;
  // SetActiveTarget returns the former target, which is the caller's to delete. The new one
  // belongs to the toolkit until wxEntryCleanup, so its count has to be read before that.
  delete wxLog::SetActiveTarget(messages);
  if (!wxTheApp->CallOnInit()) return 2;
  gui::shown_canvas();

  // The one generator behind the choice of actions, the actions, the dialog answers and the
  // pauses. An extra draw in any of them shifts all that follow for the same seed.
  std::mt19937_64 random(options.seed);
  soak_dialog_answers answers(workspace, random);
  const std::vector<soak_action> actions = soak_actions(workspace, answers);
  std::vector<int> weights;
  for (const soak_action& action : actions) weights.push_back(action.weight);
  // Yields an index into the actions in proportion to weight: with weights 1, 2 and 5, the last is
  // chosen five times in eight.
  std::discrete_distribution<std::size_t> choose(weights.begin(), weights.end());
  soak_checks checks(options.max_rss_mb);
  hang_watch watch(std::chrono::seconds(120));

  const auto start = clock_type::now();
  const auto deadline = start + std::chrono::duration<double>(options.seconds);
  int status = 0;
  try {
    // The time is looked at only between actions, so the last one runs to its end, and a replay on
    // a slower machine may get through fewer.
    while (clock_type::now() < deadline) {
      // An action may have closed the main window. The restart is logged and timed as an action of
      // its own, so a crash or hang in it is reported under its own name.
      if (!gui::main_frame()) {
        log.record("the editor was closed: start it again");
        watch.action_started();
        gui::restart_app();
        gui::shown_canvas();
      }
      const soak_action& action = actions[choose(random)];
      log.record(action.name);
      watch.action_started();
      log.describe_last(action.run(random));
      if (options.trace) std::printf("%s\n", log.last().c_str());
      // Lets the editor handle events for 10 to 60 ms, so that what the action set off can happen
      // before the checks look.
      gui::pump(gui::milliseconds(std::uniform_int_distribution<int>(10, 60)(random)));
      if (answers.take_stuck_chooser()) {
        throw soak_failure("a file chooser on screen could not be answered in 20 s");
      }
      checks.after_action();
    }
  } catch (const soak_failure& failure) {
    log.report_failure(failure.what());
    status = 1;
  }

  const double seconds = std::chrono::duration<double>(clock_type::now() - start).count();
  std::printf("soak: %llu actions in %.0f s (%.1f a second), seed %llu, %zu messages to the user, "
              "%zu toolkit warnings\n",
              (unsigned long long)log.actions(), seconds, log.actions() / seconds,
              (unsigned long long)options.seed, messages->messages, toolkit_warnings());
  std::printf("soak: peak resident memory %zu MB (bound %zu MB); ", checks.peak_rss_mb(),
              options.max_rss_mb);
  if (!checks.a_burst_died_away()) {
    std::printf("no burst died away during the run\n");
  } else {
    std::printf("after bursts died away %zu MB, at most %zu MB above the figure before a burst "
                "(bound %zu MB)\n",
                checks.rss_after_bursts_mb(), checks.most_kept_after_a_burst_mb(),
                soak_checks::burst_leftover_limit_mb);
  }
  std::printf("soak: %s\n", status == 0 ? "passed" : "FAILED");
  std::fflush(stdout);

  // Destroy only queues a top-level window; it is deleted when the event loop is idle, which is
  // why the loop is pumped until the list is empty. The hang watch is still running here.
  for (wxWindow* window : wxTopLevelWindows) window->Destroy();
  gui::pump_until([] { return wxTopLevelWindows.empty(); });
  // Called by hand, like CallOnInit above, because the run takes the place of wxEntry, which would
  // otherwise do both.
  wxTheApp->OnExit();
  wxEntryCleanup();
  return status;
}

}  // namespace

int main(int argc, char** argv) { return run(parse_options(argc, argv)); }
