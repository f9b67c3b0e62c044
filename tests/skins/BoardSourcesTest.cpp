// Which resource set the next board load reads: the built-in board or a board file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Resources.h"
#include "shell/StartUp.h"
#include "skins/BoardGeometry.h"
#include "skins/BoardSources.h"

namespace {

// HOME must be set, as a std::string cannot be built from a null pointer.
std::string home() {
    return std::getenv("HOME");
}

// The file's only string is its own name, so reading string 1 of list 2000 tells which file is the
// current resource set.
std::string makeBoardFile(const std::string& folder, const std::string& name) {
    const std::string path = joinPath(folder, name);
    // EXPECT is needed here because ASSERT can only be used in functions that return void.
    EXPECT_TRUE(writeResourceFile(path, "Wlpk", "Pofz",
                                  {ResourceEntry{kStringListType, 2000, "name " + name + "\n"}}));
    return path;
}

class BoardSourcesTest : public testing::Test {
  protected:
    // Clears each source a board could come from, so that a test sets just the ones it is about.
    void SetUp() override {
        clearFileDialogAnswersForTesting();
        gBuiltInBoard = 0;
        gDroppedBoardPending = 0;
        gBoardFilePath.clear();
        gSavedBoardName.clear();
        gBoardName = "Some Board";
        gBoardKind = kBoardFilePending;
    }
    void TearDown() override {
        // SetUp does not touch this flag; left at 255 it would make a later test search the stored
        // path where it expects a file dialog.
        gStartingUp = 0;
        clearFileDialogAnswersForTesting();
    }
};

TEST_F(BoardSourcesTest, StartUpFindsTheStoredPathFirstThenTheNameBesideTheProgram) {
    gStartingUp = 255;

    // The stored path names an existing file.
    const std::string stored = makeBoardFile(home(), "Stored Board.qzb");
    gBoardFilePath = stored;
    gSavedBoardName = "Elsewhere.qzb";
    EXPECT_EQ(findBoardFile(), 255);
    EXPECT_EQ(gBoardName.view(), "Stored Board.qzb");
    EXPECT_EQ(curResFile(), gBoardResFile);
    EXPECT_NE(gBoardResFile, gAppResFile);
    // The program has a list 2000 of its own, so this also shows that the board file's list is
    // found first.
    EXPECT_EQ(getIndString(2000, 1).view(), "name Stored Board.qzb");

    // The stored path is gone; the saved name lies beside the program.
    const std::string beside = makeBoardFile(applicationFolderPath(), "Beside Board Test.qzb");
    gBoardFilePath = joinPath(home(), "gone.qzb");
    gSavedBoardName = "Beside Board Test.qzb";
    EXPECT_EQ(findBoardFile(), 255);
    EXPECT_EQ(gBoardName.view(), "Beside Board Test.qzb");
    // The stored path is replaced by that of the file found, not left at the missing one.
    EXPECT_EQ(gBoardFilePath.view(), beside);
    // This file lies in the program's folder, not under HOME, so it is removed to keep it out of
    // later searches.
    deleteFile(beside);

    // Neither: the built-in board, under its own name.
    gBoardFilePath = joinPath(home(), "gone.qzb");
    gSavedBoardName = "Not There.qzb";
    EXPECT_EQ(findBoardFile(), 255);
    EXPECT_EQ(gBoardName.view(), "builtInBoard");
    EXPECT_EQ(gBoardKind, kDescribedBoard);
    EXPECT_EQ(curResFile(), appResourceFile());
    // None of the three searches brought up a file dialog: during start-up a missing file leads to
    // the next source.
    EXPECT_EQ(fileDialogCountForTesting(), 0);
}

TEST_F(BoardSourcesTest, FilesThatHoldNoResourceSetGiveTheBuiltInBoard) {
    gStartingUp = 255;
    const std::string xml = joinPath(home(), "Board.xml");
    // The file exists, so it passes as a stored path; it is opening it as a resource set that
    // fails and leads to the built-in board.
    ASSERT_EQ(writeFileAtomically(xml, "<board background name=\"b.png\"/>"), FileResult::Ok);
    gBoardFilePath = xml;
    EXPECT_EQ(findBoardFile(), 255);
    EXPECT_EQ(gBoardName.view(), "builtInBoard");
    EXPECT_EQ(curResFile(), appResourceFile());

    // A board file to open but no name: nothing is opened.
    gBoardName.clear();
    gBoardFileSpec.folder = home();
    gBoardFileSpec.name = "Stored Board.qzb";
    EXPECT_EQ(openBoardResourceFile(), 255);
    EXPECT_EQ(gBoardName.view(), "builtInBoard");
}

TEST_F(BoardSourcesTest, TheMenuAsksForAFileAndACancelChangesNothing) {
    const std::string chosen = makeBoardFile(home(), "Chosen Board.qzb");
    queueFileDialogAnswerForTesting(chosen);
    EXPECT_EQ(findBoardFile(), 255);
    EXPECT_EQ(gBoardName.view(), "Chosen Board.qzb");
    EXPECT_EQ(gBoardFilePath.view(), chosen);
    // Kept to show that the cancel below leaves the same resource set in use.
    const i16 chosenSet = gBoardResFile;

    queueFileDialogAnswerForTesting("");
    // Only the cancel returns 0; falling back to the built-in board counts as success and returns
    // 255.
    EXPECT_EQ(findBoardFile(), 0);
    EXPECT_EQ(gBoardName.view(), "Chosen Board.qzb");
    EXPECT_EQ(gBoardResFile, chosenSet);
    EXPECT_EQ(fileDialogCountForTesting(), 2);

    // Going back to the built-in board never asks.
    gBuiltInBoard = 255;
    EXPECT_EQ(findBoardFile(), 255);
    // The request is used up by the search, so a later one is free to look for a file again.
    EXPECT_EQ(gBuiltInBoard, 0);
    EXPECT_EQ(gBoardName.view(), "builtInBoard");
    EXPECT_EQ(gBoardResFile, appResourceFile());
    EXPECT_EQ(gPreviousResFile, appResourceFile());
    EXPECT_EQ(fileDialogCountForTesting(), 2);
}

} // namespace
