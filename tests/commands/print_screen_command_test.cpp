/*
 * Drives the program's screen capture command through its menu id and checks the files it leaves
 * on disk. Each test gets a fresh temporary folder and the shown canvas; a capture is judged by
 * running ImageMagick's identify on the result and comparing format and size with the canvas's
 * client size. Most tests answer the file dialog with a prepared path, while the last one works
 * the real chooser. Messages shown to the user are part of the result, so successful captures are
 * also checked for silence.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "app/my_frame.h"
#include "view/test_gl_canvas.h"
#include "tests/gui/file_dialog_answer.h"
#include "tests/gui/gui_harness.h"
#include "tests/gui/real_file_chooser.h"
#include "tests/gui/working_folder.h"
#include "tests/images/test_images.h"

namespace brismere {

namespace fs = std::filesystem;

namespace {

// Reads bytes unchanged. A file that can't be opened gives an empty string, so comparing with
// non-empty text also catches a missing file.
std::string file_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Returns what the command printed. The exit status is dropped and a failed popen gives an empty
// string, so callers must judge by the text alone.
std::string run(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
    pclose(pipe);
  }
  return output;
}

// ImageMagick's name for the file's format, and its size: "BMP 640 452".
std::string identified(const std::string& source) {
  // Error output is merged in, so when identify fails its complaint appears in the failed
  // comparison. The single quotes keep spaces in a path together, but a path must not itself
  // contain a single quote.
  return run("identify -format '%m %w %h' '" + source + "' 2>&1");
}

// Names directly inside the folder, not those in subfolders. They are sorted because
// directory_iterator promises no order and tests compare whole lists.
std::vector<std::string> entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct format_case {
  std::string typed;   // the name the user gives
  std::string saved;   // the file that appears
  std::string format;  // ImageMagick's name for what it holds
  std::string reader;  // ImageMagick's prefix to read it ("sgi:": it takes .rgb for raw pixels)
};

class PrintScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    canvas = gui::shown_canvas();
    ASSERT_NE(canvas, nullptr);
    // mkdtemp overwrites the six X's in place, so the pattern must be a writable string, and
    // folder can be set only after the call succeeds.
    std::string pattern = (fs::temp_directory_path() / "brismere-capture-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }

  void TearDown() override {
    // With an error_code, a failed removal doesn't throw out of TearDown.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  file_dialog_seen print_screen_answering(const fs::path& path, int answer = wxID_OK) {
    return run_file_command(id_print_screen, path.string(), answer);
  }

  // Width, space, height, the same layout as identify's "%w %h", so the two can be compared as
  // strings.
  std::string view_size() const {
    const wxSize size = canvas->GetClientSize();
    return std::to_string(size.x) + " " + std::to_string(size.y);
  }

  TestGLCanvas* canvas = nullptr;
  fs::path folder;
};

}  // namespace

TEST_F(PrintScreenTest, OffersScreenshotBmpAndSavesABmpOfTheViewsSize) {
  const file_dialog_seen seen = print_screen_answering(folder / "screenshot.bmp");
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.parent, gui::main_frame());
  EXPECT_EQ(seen.title, "Save screen to what file?");
  EXPECT_EQ(seen.file, "screenshot.bmp");
  EXPECT_EQ(seen.wildcard, "Bitmap files (*.bmp)|*.bmp");
  EXPECT_TRUE(seen.style & wxFD_SAVE);
  EXPECT_TRUE(seen.style & wxFD_OVERWRITE_PROMPT);
  EXPECT_EQ(seen.directory, "");

  EXPECT_EQ(identified((folder / "screenshot.bmp").string()), "BMP3 " + view_size());
  EXPECT_TRUE(gui::shown_messages().empty());
}

TEST_F(PrintScreenTest, TheTypedExtensionChoosesTheFormatAndBmpIsTheDefault) {
  // "shot" first: once "shot.bmp" exists, "shot" brings a question.
  const format_case cases[] = {
      {"shot", "shot.bmp", "BMP3", ""},      {"shot.bmp", "shot.bmp", "BMP3", ""},
      {"shot.png", "shot.png", "PNG", ""},   {"shot.jpg", "shot.jpg", "JPEG", ""},
      {"shot.tif", "shot.tif", "TIFF", ""},  {"shot.rgb", "shot.rgb", "SGI", "sgi:"},
      {"SHOT.PNG", "SHOT.PNG", "PNG", ""},
  };
  for (const format_case& c : cases) {
    SCOPED_TRACE(c.typed);
    print_screen_answering(folder / c.typed);
    // The reader prefix goes before the whole path, as in "sgi:/folder/shot.rgb"; an empty one
    // leaves the format for ImageMagick to detect.
    EXPECT_EQ(identified(c.reader + (folder / c.saved).string()), c.format + " " + view_size());
  }
  // Seven cases leave six files. "shot.png" and "SHOT.PNG" count separately, which needs a
  // case-sensitive file system.
  EXPECT_EQ(entries(folder).size(), std::size(cases) - 1);  // "shot" and "shot.bmp" are one
  EXPECT_TRUE(gui::shown_messages().empty());
}

// The chooser itself asked about the name (the hook stands in for it); the
// program asks nothing more.
TEST_F(PrintScreenTest, AnExistingFileTheChooserAskedAboutIsReplaced) {
  // The temporary stream closes at the end of the statement, so the old text is on disk before the
  // capture starts.
  std::ofstream(folder / "old.png") << "yesterday's file";
  print_screen_answering(folder / "old.png");
  EXPECT_EQ(identified((folder / "old.png").string()), "PNG " + view_size());
  EXPECT_EQ(entries(folder), std::vector<std::string>{"old.png"});
}

TEST_F(PrintScreenTest, CancellingWritesNothingAndSaysNothing) {
  print_screen_answering(folder / "screenshot.bmp", wxID_CANCEL);
  EXPECT_TRUE(entries(folder).empty());
  EXPECT_TRUE(gui::shown_messages().empty());
}

TEST_F(PrintScreenTest, AFailedSaveKeepsTheOldFileAndTellsTheUserWhichFile) {
  // The folder holds a user's file and a folder with image-like names.
  const std::string cases[] = {"a folder.bmp", "absent/shot.bmp", "old.gif", "old.xyz"};
  std::ofstream(folder / "old.gif") << "GIF the user keeps";
  std::ofstream(folder / "old.xyz") << "some other file";
  fs::create_directory(folder / "a folder.bmp");
  std::ofstream(folder / "a folder.bmp" / "inside.txt") << "kept";
  // Taken once all the obstacles exist, so the later comparison also shows that no "absent" folder
  // or stray partial file was left behind.
  const std::vector<std::string> before = entries(folder);

  for (const std::string& name : cases) {
    SCOPED_TRACE(name);
    // Messages pile up over the loop, so each case expects exactly one more than before. The
    // assertion on that count also guards the call to back().
    const std::size_t told = gui::shown_messages().size();
    print_screen_answering(folder / name);
    ASSERT_EQ(gui::shown_messages().size(), told + 1);
    EXPECT_TRUE(gui::shown_messages().back().Contains((folder / name).string()));
  }
  EXPECT_EQ(entries(folder), before);
  EXPECT_EQ(file_text(folder / "old.gif"), "GIF the user keeps");
  EXPECT_EQ(file_text(folder / "old.xyz"), "some other file");
  EXPECT_EQ(file_text(folder / "a folder.bmp" / "inside.txt"), "kept");
}

// The chooser asked about "shot"; the file written would be "shot.bmp".
TEST_F(PrintScreenTest, AddingTheExtensionOntoAnExistingFileAsksFirst) {
  std::ofstream(folder / "shot.bmp") << "yesterday's file";
  file_dialog_seen first, again;
  const wxString typed = (folder / "shot").string();
  // Dialogs must come in this order: chooser, question, chooser again. Answering No returns the
  // user to the chooser, and cancelling there leaves the old file intact.
  wxTEST_DIALOG(gui::send_menu(gui::main_frame(), id_print_screen),
                file_dialog_answer(typed, first),
                wxExpectModal<wxMessageDialog>(wxID_NO).Describe("replace shot.bmp?"),
                file_dialog_answer(typed, again, wxID_CANCEL));
  EXPECT_TRUE(again.shown);
  EXPECT_EQ(file_text(folder / "shot.bmp"), "yesterday's file");

  // Yes saves straight away, with no second chooser.
  wxTEST_DIALOG(gui::send_menu(gui::main_frame(), id_print_screen),
                file_dialog_answer(typed, first),
                wxExpectModal<wxMessageDialog>(wxID_YES).Describe("replace shot.bmp?"));
  EXPECT_EQ(identified((folder / "shot.bmp").string()), "BMP3 " + view_size());
  EXPECT_EQ(entries(folder), std::vector<std::string>{"shot.bmp"});
}

// Through GTK's own chooser: a full path typed while it shows the working
// folder; the next capture opens where this one saved, and the chooser asks
// before replacing.
TEST_F(PrintScreenTest, TheRealChooserSavesWhereTheUserTypedAndAsksBeforeReplacing) {
  // Declared before in_work, so it outlives the object that was given its path.
  scratch_folder work;
  scoped_working_folder in_work(work.file(""));
  const std::string typed = (folder / "shot.png").string();
  const auto print_screen = [] { gui::send_menu(gui::main_frame(), id_print_screen); };

  gui::chooser_seen seen = gui::answer_real_chooser(print_screen, {typed});
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.title, "Save screen to what file?");
  // Both sides go through DirName, so a trailing slash makes no difference.
  EXPECT_EQ(wxFileName::DirName(seen.folder), wxFileName::DirName(work.file("")));
  EXPECT_EQ(identified(typed), "PNG " + view_size());
  EXPECT_TRUE(work.entries().empty());
  EXPECT_TRUE(seen.questions.empty());

  // Replaces the capture with plain text, so whether the next capture wrote the file can be told
  // from its contents.
  std::ofstream(typed) << "kept";
  // The second value answers the chooser's replace question: false keeps the file, true lets the
  // capture overwrite it.
  seen = gui::answer_real_chooser(print_screen, {typed, false});
  EXPECT_EQ(wxFileName::DirName(seen.folder), wxFileName::DirName(folder.string() + "/"));
  ASSERT_EQ(seen.questions.size(), 1u);
  EXPECT_TRUE(seen.questions[0].Contains("shot.png")) << seen.questions[0];
  EXPECT_EQ(file_text(typed), "kept");

  seen = gui::answer_real_chooser(print_screen, {typed, true});
  ASSERT_EQ(seen.questions.size(), 1u);
  EXPECT_EQ(identified(typed), "PNG " + view_size());
  EXPECT_EQ(entries(folder), std::vector<std::string>{"shot.png"});
  EXPECT_TRUE(gui::shown_messages().empty());
}

}  // namespace brismere
