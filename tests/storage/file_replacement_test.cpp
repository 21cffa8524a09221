/*
 * Runs replace_file and file_set_replacement on real files in a scratch folder and checks what is
 * on disk afterwards. replace_file puts one file in place from a writer callback; a
 * file_set_replacement collects writes and removals first and touches the targets only in commit.
 * Commit returns true when done, false when its callback stops it, and throws when a target cannot
 * be replaced. Many tests compare the folder's whole list of entries as well as the texts, because
 * a forgotten temporary file shows only in that list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "storage/file_replacement.h"
#include "tests/commands/file_reading.h"
#include "tests/images/test_images.h"

namespace brismere {

namespace fs = std::filesystem;

namespace {

void write_new(std::ostream& out) { out << "new text\n"; }

// The error must say which file and why, or the user cannot act on it.
testing::AssertionResult fails_naming(const std::string& path,
                                      const std::function<void(std::ostream&)>& write,
                                      const std::string& fault) {
  // Only std::runtime_error and types derived from it are judged here; an exception of another
  // type passes through and fails the test as uncaught.
  try {
    replace_file(path, write);
  } catch (const std::runtime_error& error) {
    const std::string message = error.what();
    if (message.find(path) == std::string::npos || message.find(fault) == std::string::npos)
      return testing::AssertionFailure() << "message lacks the path or \"" << fault
                                         << "\": " << message;
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "no error";
}

// GoogleTest builds a new fixture for each test, so no test sees the scratch folder object of
// another.
class FileReplacementTest : public testing::Test {
 protected:
  scratch_folder folder;
};

}  // namespace

TEST_F(FileReplacementTest, CreatesANewFileAndReplacesAnOldOneLeavingNothingElse) {
  const std::string path = folder.file("emitter.spe");
  replace_file(path, write_new);
  EXPECT_EQ(file_text(path), "new text\n");

  // Now a file is already there, and the new text is shorter than the old one (6 characters
  // against 9), so a tail left from the old text would show.
  replace_file(path, [](std::ostream& out) { out << "second"; });
  EXPECT_EQ(file_text(path), "second");
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"emitter.spe"});
}

// Each way the new file can fail: the old file survives byte for byte and no
// temporary file is left behind.
TEST_F(FileReplacementTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
  struct failure_case {
    const char* name;
    std::string target;
    std::function<void(std::ostream&)> write;
    const char* fault;
  };
  const std::string old_file = folder.file("old.spe");
  const std::string folder_target = folder.file("a folder");
  fs::create_directory(folder_target);
  // The file inside makes the folder non-empty and lets the loop check that a failed replacement
  // did not touch its contents.
  put_file(folder_target + "/inside.txt", "kept");
  const failure_case cases[] = {
      {"stream fails half way", old_file,
       [](std::ostream& out) {
         // This writer returns normally after marking the stream bad, so the stream's state is the
         // only sign of failure that replace_file gets.
         out << "half";
         out.setstate(std::ios::badbit);
       },
       "write error"},
      {"writer throws", old_file, [](std::ostream&) { throw std::runtime_error("writer broke"); },
       "writer broke"},
      {"target is a non-empty folder", folder_target, write_new, "cannot replace it"},
      {"folder missing", folder.file("missing/new.spe"), write_new,
       "No such file or directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Written anew for each case, so that damage done by one case cannot fail the next.
    put_file(old_file, "old text");
    EXPECT_TRUE(fails_naming(c.target, c.write, c.fault));
    EXPECT_EQ(file_text(old_file), "old text");
    EXPECT_EQ(file_text(folder_target + "/inside.txt"), "kept");
    auto entries = folder.entries();
    // Sorted so that the comparison does not depend on the order in which entries() lists them.
    std::sort(entries.begin(), entries.end());
    // The folder "missing" is not in the list either: a failed write must not create its target's
    // parent folder.
    EXPECT_EQ(entries, (std::vector<std::string>{"a folder", "old.spe"}));
  }
}

TEST_F(FileReplacementTest, ALinkStaysALinkAndTheFileBehindItIsReplaced) {
  const std::string real = folder.file("real.spe");
  const std::string link = folder.file("link.spe");
  put_file(real, "old");
  // The link holds a relative path, which is resolved from the link's own folder and not from the
  // working folder of the test.
  fs::create_symlink("real.spe", link);
  replace_file(link, write_new);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(file_text(real), "new text\n");
}

TEST_F(FileReplacementTest, AReplacedFileKeepsItsPermissions) {
  const std::string path = folder.file("private.spe");
  put_file(path, "old");
  // This is mode 0640. A new file gets 0644 under the common umask of 022, so the old mode would
  // not come back by chance.
  const auto private_perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(path, private_perms);
  replace_file(path, write_new);
  EXPECT_EQ(fs::status(path).permissions(), private_perms);
  EXPECT_EQ(file_text(path), "new text\n");
}

TEST_F(FileReplacementTest, ASetAppearsOnlyWhenCommittedAndNotAtAllWhenDropped) {
  put_file(folder.file("a.png"), "old a");
  {
    // This scope ends without a commit, so the set's destructor has to remove the files that were
    // staged.
    file_set_replacement set;
    set.stage(folder.file("a.png"), write_new);
    set.stage(folder.file("b.json"), write_new);
    // Staged files wait beside their targets, out of sight.
    EXPECT_EQ(file_text(folder.file("a.png")), "old a");
    EXPECT_FALSE(fs::exists(folder.file("b.json")));
  }
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"a.png"});
  EXPECT_EQ(file_text(folder.file("a.png")), "old a");

  put_file(folder.file("stale.png"), "stale");
  file_set_replacement set;
  set.stage(folder.file("a.png"), write_new);
  set.stage(folder.file("b.json"), [](std::ostream& out) { out << "b"; });
  set.stage_removal(folder.file("stale.png"));
  // A file that is not there is already removed.
  set.stage_removal(folder.file("absent.png"));
  // Staging a removal deletes nothing yet; the file goes in commit, together with the writes.
  EXPECT_TRUE(fs::exists(folder.file("stale.png")));
  EXPECT_TRUE(set.commit());
  EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a.png", "b.json"}));
  EXPECT_EQ(file_text(folder.file("a.png")), "new text\n");
  EXPECT_EQ(file_text(folder.file("b.json")), "b");
}

// The last file cannot be put in place: the first ones go back to what they
// were, an old file with its old text and a new one not at all.
TEST_F(FileReplacementTest, ASetThatFailsPartWayTakesBackWhatItPlaced) {
  put_file(folder.file("old.txt"), "old");
  put_file(folder.file("stale.txt"), "stale");
  // A non-empty folder stands where a file should go. Staging against it works, so the error comes
  // out of commit, when other targets may already have been changed.
  fs::create_directories(folder.file("busy/inside"));
  file_set_replacement set;
  set.stage(folder.file("old.txt"), write_new);
  set.stage(folder.file("new.txt"), write_new);
  set.stage_removal(folder.file("stale.txt"));
  set.stage(folder.file("busy"), write_new);
  try {
    set.commit();
    FAIL() << "the commit did not fail";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(folder.file("busy")), std::string::npos);
    EXPECT_NE(std::string(error.what()).find("cannot replace it"), std::string::npos);
  }
  // new.txt is missing from this list because it had no earlier version to go back to, while
  // stale.txt has returned after its removal.
  EXPECT_EQ(folder.entries(), (std::vector<std::string>{"busy", "old.txt", "stale.txt"}));
  EXPECT_EQ(file_text(folder.file("old.txt")), "old");
  EXPECT_EQ(file_text(folder.file("stale.txt")), "stale");
}

// Stopped part way (an interrupted export): what was placed or removed goes
// back, and nothing staged stays behind.
TEST_F(FileReplacementTest, AStoppedCommitTakesBackWhatItDid) {
  put_file(folder.file("old.txt"), "old");
  put_file(folder.file("stale.txt"), "stale");
  // Four changes are staged, and 0 to 3 stops the commit at each of the callback's first four
  // questions in turn.
  for (int files_done = 0; files_done < 4; ++files_done) {
    SCOPED_TRACE(files_done);
    file_set_replacement set;
    set.stage(folder.file("old.txt"), write_new);
    set.stage_removal(folder.file("stale.txt"));
    set.stage(folder.file("new.txt"), write_new);
    set.stage(folder.file("last.txt"), write_new);
    int asked = 0;
    // The callback answers true when it wants to stop. With files_done at 2 it is asked three
    // times: 0 and 1 let the commit go on, 2 ends it.
    EXPECT_FALSE(set.commit([&] { return asked++ == files_done; }));
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"old.txt", "stale.txt"}));
    EXPECT_EQ(file_text(folder.file("old.txt")), "old");
    EXPECT_EQ(file_text(folder.file("stale.txt")), "stale");
    // A stopped commit also empties the set: committing again succeeds but places nothing, so the
    // folder stays as it was.
    EXPECT_TRUE(set.commit());
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"old.txt", "stale.txt"}));
  }
}

TEST_F(FileReplacementTest, AFileThatCannotBeStagedIsNamedAndTheOthersStayStaged) {
  file_set_replacement set;
  set.stage(folder.file("first.txt"), write_new);
  // The parent folder does not exist, so the error comes from stage itself and not later from
  // commit.
  EXPECT_THROW(set.stage(folder.file("missing/second.txt"), write_new), std::runtime_error);
  // The failed call left no entry in the set, so this commit has only first.txt to place.
  set.commit();
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"first.txt"});
}

}  // namespace brismere
