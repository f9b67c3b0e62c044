// Packs a folder laid out like resources/rsrc (PICT/3000.png, STR-/2000.txt, ...) into one board file.
// Usage: packBoardFile FOLDER OUT.qzb [FILETYPE [CREATOR]]
// FILETYPE is one of the board file types (Wlpk by default, or Hrqt); CREATOR defaults to the program's.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Resources.h"
#include "shell/ProgramRecord.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: packBoardFile FOLDER OUT.qzb [FILETYPE [CREATOR]]\n");
        return 2;
    }
    initProgramRecord();
    const std::string fileType = argc > 3 ? argv[3] : std::string(gProgram.boardFileType.view());
    const std::string creator = argc > 4 ? argv[4] : std::string(gProgram.creatorCode.view());
    if (fileType != gProgram.boardFileType.view() && fileType != gProgram.boardFileType2.view()) {
        std::fprintf(stderr, "packBoardFile: the file type must be %s or %s\n",
                     gProgram.boardFileType.c_str(), gProgram.boardFileType2.c_str());
        return 2;
    }

    std::vector<ResourceEntry> entries;
    if (!readResourceFolder(argv[1], entries)) {
        std::fprintf(stderr, "packBoardFile: cannot read the folder %s\n", argv[1]);
        return 1;
    }
    if (entries.empty()) {
        std::fprintf(stderr, "packBoardFile: %s holds no resources\n", argv[1]);
        return 1;
    }
    if (!writeResourceFile(argv[2], fileType, creator, entries)) {
        std::fprintf(stderr, "packBoardFile: cannot write %s\n", argv[2]);
        return 1;
    }
    for (const ResourceEntry& e : entries)
        std::printf("%s %d: %zu bytes\n", resTypeName(e.type).c_str(), e.id, e.data.size());
    return 0;
}
