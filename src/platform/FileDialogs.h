// Open, save and choose-folder dialogs. Each returns true and the chosen path, or false when the user
// cancelled. Under the offscreen platform (tests) no dialog is shown: the answers queued with
// queueFileDialogAnswerForTesting are used in turn, and a dialog without a queued answer is cancelled.
#pragma once

#include <string>
#include <string_view>

// extensions: e.g. "xml;qzb" (without dots); empty lists every file.
bool chooseFileToOpen(std::string_view prompt, std::string_view extensions, std::string& path);
bool chooseFileToSave(std::string_view prompt, std::string_view defaultName, std::string& path);
bool chooseFolder(std::string_view prompt, std::string& path);

// An empty path answers "cancel".
void queueFileDialogAnswerForTesting(std::string_view path);
void clearFileDialogAnswersForTesting();
int fileDialogCountForTesting(); // dialogs asked for since the last clear
