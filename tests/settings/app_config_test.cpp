/*
 * Takes the application's configuration through whole runs: install it on a file, read or write
 * through the global wxConfigBase object, close it, and install it again to see what the file
 * kept. Damaged files must give defaults, and remembered dialog folders must last only as long as
 * the folders exist. The path of the settings file is tested apart, through the environment.
 */
#include "settings/app_config.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <wx/config.h>

#include "settings/dialog_folders.h"
#include "settings/kept_settings.h"
#include "tests/images/test_images.h"

namespace brismere {

namespace {

class AppConfig : public testing::Test {
 protected:
  // The configuration is global to the process, so one left installed would reach the next test.
  // TearDown runs before the members are destroyed, so the scratch folder object is still alive
  // here.
  void TearDown() override { close_app_config(); }

  void write_file(const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }

  kept_settings installed_settings() {
    install_app_config(file);
    // Get(false) does not create a configuration when there is none; it returns null, so the
    // install must come first.
    return read_kept_settings(*wxConfigBase::Get(false));
  }

  // Must stay declared before the file path, whose initializer uses it.
  scratch_folder folder;
  // In a folder that does not exist yet, as on a first run.
  std::string file = folder.file("brismere/settings.conf");
};

TEST_F(AppConfig, SettingsWrittenInOneRunAreThereInTheNext) {
  kept_settings kept;
  kept.speed = 120;
  kept.background = {255, 0, 0, 255};
  kept.window = window_placement{5, 6, 700, 500};
  install_app_config(file);
  write_kept_settings(*wxConfigBase::Get(false), kept);
  close_app_config();
  EXPECT_EQ(wxConfigBase::Get(false), nullptr);
  ASSERT_TRUE(std::filesystem::exists(file));

  const kept_settings read = installed_settings();
  EXPECT_EQ(read.speed, 120);
  EXPECT_EQ(read.background.r, 255);
  EXPECT_EQ(read.window, kept.window);
}

TEST_F(AppConfig, ADamagedOrUnreadableFileGivesTheDefaults) {
  struct damage_case {
    std::string name;
    void (*damage)(const std::string& file);
  };
  // The noise is built with its length of 8 because it begins with a zero byte, which would
  // otherwise end the string at once.
  const damage_case cases[] = {
      {"missing", [](const std::string&) {}},
      {"binary noise",
       [](const std::string& f) { std::ofstream(f, std::ios::binary) << std::string("\0\xff\x01[\n=\x80\x81", 8); }},
      {"broken groups and lines",
       [](const std::string& f) { std::ofstream(f) << "[Playback\nSpeed\n=240\n[[View]]\n==\n"; }},
      {"a folder where the file should be",
       [](const std::string& f) { std::filesystem::create_directories(f); }},
      {"empty", [](const std::string& f) { std::ofstream{f}; }},
  };
  for (const damage_case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the last case left, which may be a folder in place of the file, then makes the
    // parent again so that the damage can be written.
    std::filesystem::remove_all(std::filesystem::path(file).parent_path());
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    c.damage(file);
    const kept_settings read = installed_settings();
    EXPECT_EQ(read.speed, 60);
    EXPECT_TRUE(read.status_bar_shown);
    EXPECT_FALSE(read.window);
    // Keeping settings goes on working; closing must not fail either.
    write_kept_settings(*wxConfigBase::Get(false), kept_settings{});
    close_app_config();
  }
}

TEST_F(AppConfig, DialogFoldersAreKeptWhileTheyExist) {
  EXPECT_EQ(kept_folder(screenshot_folder), "");  // nothing installed: nothing kept
  // With nothing installed this call has no effect, and the folder does not turn up after the
  // install below.
  keep_folder(screenshot_folder, wxString(folder.file("shot.png")));
  install_app_config(file);
  EXPECT_EQ(kept_folder(screenshot_folder), "");

  // wxWidgets expands environment variables in values it reads by default; the "$HOME" in this
  // name must come back as written.
  const std::string shots = folder.file("shots $HOME");
  std::filesystem::create_directories(shots);
  keep_folder(screenshot_folder, wxString(shots + "/one.png"));
  // The file itself is never created: only its folder is kept and has to exist.
  keep_folder(emitter_folder, wxString(folder.file("fire.spe")));
  close_app_config();

  install_app_config(file);
  EXPECT_EQ(kept_folder(screenshot_folder), wxString(shots));
  EXPECT_EQ(kept_folder(emitter_folder), wxString(folder.file("")).BeforeLast('/'));
  std::filesystem::remove_all(shots);
  EXPECT_EQ(kept_folder(screenshot_folder), "");  // gone since: the dialog's default
}

TEST(UserSettingsFile, FollowsTheDesktopsConfigurationFolder) {
  const char* before = std::getenv("XDG_CONFIG_HOME");
  // Copied, because setenv may invalidate the pointer getenv returned. The variable belongs to the
  // whole process, so it is put back or unset at the end.
  const std::string saved = before ? before : "";
  setenv("XDG_CONFIG_HOME", "/tmp/somewhere-else", 1);
  EXPECT_EQ(user_settings_file(), "/tmp/somewhere-else/brismere/settings.conf");
  if (before) {
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
}

}  // namespace

}  // namespace brismere
