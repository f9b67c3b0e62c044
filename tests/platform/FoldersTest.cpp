/*
 * Checks how folder paths are worked out from HOME, the XDG variables and the user-dirs.dirs file.
 * The tests change the environment or rewrite that file and then ask again, so a path remembered
 * from an earlier call would fail them. Asking for a path creates nothing; folders appear when
 * createFolderPath is called.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/Files.h"
#include "platform/Folders.h"

namespace {

// HOME must be set, since a std::string cannot be made from a null pointer. It is read anew at
// each call, so expected paths follow a changed HOME.
std::string home() {
    return std::getenv("HOME");
}

// Replaces the whole file. The stream is a temporary, so it is closed, and the text written out,
// before the function returns. The folder named by XDG_CONFIG_HOME must exist already, because
// ofstream does not create it.
void writeUserDirs(const std::string& text) {
    std::ofstream(std::string(std::getenv("XDG_CONFIG_HOME")) + "/user-dirs.dirs") << text;
}

} // namespace

TEST(FoldersTest, BaseFoldersFollowTheEnvironmentAtEveryCall) {
    EXPECT_EQ(standardFolderPath(StandardFolder::ApplicationSupport), home() + "/.local/share");
    EXPECT_EQ(standardFolderPath(StandardFolder::Preferences), home() + "/.config");
    EXPECT_EQ(programFolderPath(), home() + "/.local/share/Tovrelin/Quorvane Zora Zezizo");

    setenv("XDG_DATA_HOME", "/tmp/elsewhere/", 1);
    // The slash at the end of the variable is dropped, so paths joined on later do not get two.
    EXPECT_EQ(standardFolderPath(StandardFolder::ApplicationSupport), "/tmp/elsewhere");
    EXPECT_EQ(programFolderPath(), "/tmp/elsewhere/Tovrelin/Quorvane Zora Zezizo");

    // The XDG rules ignore relative paths and empty values.
    setenv("XDG_DATA_HOME", "relative/path", 1);
    EXPECT_EQ(standardFolderPath(StandardFolder::ApplicationSupport), home() + "/.local/share");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(standardFolderPath(StandardFolder::Preferences), home() + "/.config");

    setenv("HOME", "/tmp/another-home", 1);
    EXPECT_EQ(standardFolderPath(StandardFolder::ApplicationSupport), "/tmp/another-home/.local/share");
}

TEST(FoldersTest, UserDirsComeFromUserDirsFileOrDefaults) {
    // No user-dirs.dirs has been written by this test yet, so these are the defaults below HOME.
    EXPECT_EQ(standardFolderPath(StandardFolder::Documents), home() + "/Documents");
    EXPECT_EQ(standardFolderPath(StandardFolder::Desktop), home() + "/Desktop");

    struct Case {
        const char* file;
        std::string documents;
        std::string desktop;
    };
    // In order, the rows cover $HOME and absolute values; a comment, leading blanks and a CR at
    // the line end; relative values, which fall back to the default; $HOMEBOY, which is not $HOME
    // followed by a path, and a longer key that merely starts like a known one; a repeated key,
    // where the last line wins; and "$HOME/", which yields HOME without the slash.
    const Case cases[] = {
        {"XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\nXDG_DESKTOP_DIR=\"/srv/desk\"\n", home() + "/Papers",
         "/srv/desk"},
        {"# comment\n  XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\r\n", home() + "/Documents",
         home() + "/Schreibtisch"},
        {"XDG_DOCUMENTS_DIR=relative\nXDG_DESKTOP_DIR=\"Desk\"\n", home() + "/Documents",
         home() + "/Desktop"},
        {"XDG_DOCUMENTS_DIR=\"$HOMEBOY/x\"\nXDG_DOCUMENTS_DIRX=\"/a\"\n", home() + "/Documents",
         home() + "/Desktop"},
        {"XDG_DOCUMENTS_DIR=\"/first\"\nXDG_DOCUMENTS_DIR=\"/second\"\n", "/second", home() + "/Desktop"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", home(), home() + "/Desktop"},
    };
    for (const Case& c : cases) {
        writeUserDirs(c.file);
        EXPECT_EQ(standardFolderPath(StandardFolder::Documents), c.documents) << c.file;
        EXPECT_EQ(standardFolderPath(StandardFolder::Desktop), c.desktop) << c.file;
    }

    // The last row left a valid documents line in the file, so this shows that the environment
    // variable takes precedence over it.
    setenv("XDG_DOCUMENTS_DIR", "/from/environment", 1);
    EXPECT_EQ(standardFolderPath(StandardFolder::Documents), "/from/environment");
    unsetenv("XDG_DOCUMENTS_DIR");
}

TEST(FoldersTest, NothingIsCreatedUntilAsked) {
    // Needs a HOME in which the program folder does not exist yet.
    std::string folder = programFolderPath();
    EXPECT_FALSE(pathExists(folder));
    EXPECT_TRUE(createFolderPath(folder));
    EXPECT_TRUE(isFolder(folder));
    // True means that the folder is there afterwards, not that this call made it.
    EXPECT_TRUE(createFolderPath(folder)) << "an existing folder is fine";
    std::string file = joinPath(folder, "plain");
    ASSERT_EQ(writeFileAtomically(file, "x"), FileResult::Ok);
    EXPECT_FALSE(createFolderPath(file)) << "a file stands where the folder should be";
}
