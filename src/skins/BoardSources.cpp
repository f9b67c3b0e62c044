/*
 * Chooses the resource set of the next board load and makes it current. findBoardFile obeys
 * gBuiltInBoard first; during start-up it then tries the stored path and after that the saved name
 * beside the program, and at other times it asks with the open dialog. The choice passes through
 * gBoardFileSpec and gBoardName to openBoardResourceFile, which needs both filled in and turns to
 * useBuiltInBoard when the name is empty or the file does not open.
 */
#include "skins/BoardSources.h"

#include <string>

#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Resources.h"
#include "shell/StandIns.h"
#include "skins/BoardGeometry.h"

BoardFileSpec gBoardFileSpec;
Str255 gBoardFilePath;
Str63 gSavedBoardName;
u8 gBuiltInBoard = 255;
u8 gDroppedBoardPending = 0;
i16 gAppResFile = 0;
i16 gBoardResFile = 0;
i16 gPreviousResFile = 0;

namespace {

std::string boardFilePath(const BoardFileSpec& file) {
    return joinPath(file.folder.view(), file.name.view());
}

void setSpecFromPath(std::string_view path) {
    gBoardFileSpec.folder = parentFolderOf(path);
    gBoardFileSpec.name = fileNameOf(path);
}

} // namespace

void useBuiltInBoard() {
    if (gAppResFile == 0) gAppResFile = appResourceFile();
    gBoardName = kBuiltInBoardName;
    gBoardResFile = gAppResFile;
    gPreviousResFile = gAppResFile;
    useResFile(gAppResFile);
    gBoardKind = kDescribedBoard;
    // The request holds for one load: unless it is set again, the next findBoardFile looks for a
    // file.
    gBuiltInBoard = 0;
}

u8 openBoardResourceFile() {
    bool opened = false;
    if (!gBoardName.empty()) {
        gPreviousResFile = curResFile();
        const std::string path = boardFilePath(gBoardFileSpec);
        gBoardResFile = openResourceFile(path);
        if (gBoardResFile != -1) {
            useResFile(gBoardResFile);
            // Stored only after a successful open, so a file that fails to open leaves the earlier
            // path in place.
            gBoardFilePath = path;
            opened = true;
        }
    }
    if (!opened) useBuiltInBoard();
    return 255;
}

u8 findBoardFile() {
    if (gBuiltInBoard) {
        useBuiltInBoard();
        return 255;
    }
    if (gStartingUp) {
        const std::string stored(gBoardFilePath.view());
        const std::string besideProgram = gSavedBoardName.empty()
                                              ? std::string()
                                              : joinPath(applicationFolderPath(), gSavedBoardName.view());
        if (!stored.empty() && isPlainFile(stored)) {
            setSpecFromPath(stored);
            gBoardName = gBoardFileSpec.name;
        } else if (!besideProgram.empty() && isPlainFile(besideProgram)) {
            setSpecFromPath(besideProgram);
            gBoardName = gSavedBoardName;
        } else {
            useBuiltInBoard();
            return 255;
        }
    } else {
        const Str63 remembered = gBoardName;
        std::string chosen;
        if (!chooseFileToOpen("", kBoardFileExtensions, chosen) || chosen.empty()) {
            gBoardName = remembered;
            return 0;
        }
        setSpecFromPath(chosen);
        gBoardName = gBoardFileSpec.name;
    }
    return openBoardResourceFile();
}
