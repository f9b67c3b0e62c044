/*
 * Fills the constant part of gProgram, the record the shell reads for names, addresses and file
 * codes. initProgram calls it before loading the preferences; the default names come later, from
 * loadGameMessages.
 */
#include "shell/ProgramRecord.h"

#include <string>

ProgramRecord gProgram;

void initProgramRecord() {
    // A std::string, because two C strings cannot be joined with +. Four addresses below are built
    // on it, so a change of kMakerWebHost reaches them all.
    const std::string host = std::string("http://") + kMakerWebHost;
    gProgram.productName = "Quorvane Zora Zezizo";
    gProgram.version = "6.1.0";
    gProgram.buildText = "0";
    gProgram.homePageURL = host + "/";
    gProgram.boardDownloadPageURL = "http://boards.zezizo-players.invalid/boards/";
    gProgram.makerSiteURL = "http://www.tovrelin-software.invalid/";
    gProgram.otherBoardsPageURL = host + "/zorazezizo/html/otherboards.htm";
    gProgram.updateFileURL = host + "/versions/versions.txt";
    gProgram.productPageURL = host + "/zorazezizo/";
    gProgram.contactAddress = "support@tovrelin.invalid";
    gProgram.builtInBoardName = "builtInBoard";
    gProgram.boardFileType = "Wlpk";
    gProgram.boardFileType2 = "Hrqt";
    gProgram.savedGameType = "Nxuv";
    gProgram.creatorCode = "Pofz";
    gProgram.otherCreator1 = "Yecs";
    gProgram.otherCreator2 = "Tujr";
    gProgram.savedGameName = "SavedGame";
    gProgram.statsFolderName = "Quorvane Zora Zezizo Stats";
    gProgram.makerFolderName = "Tovrelin";
    gProgram.updateProductKey = "Korvi";
}
