/*
 * Asks the user for a file or folder through Qt's standard dialogs, or answers from a queue of
 * prepared paths when the platform is headless. Each chooser tries the script first and opens a
 * real dialog only if that declines. The queue and the count of requests live in one shared
 * object, so clearing resets both.
 */
#include "platform/FileDialogs.h"
#include "platform/QtText.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QStringList>

#include <deque>

#include "platform/Folders.h"
#include "platform/WindowRecords.h"

namespace {

struct DialogScript {
    std::deque<std::string> answers;
    int asked = 0;
};

DialogScript& script() {
    static DialogScript s;
    return s;
}

// A scripted answer when headless; true when the dialog was answered that way.
bool scripted(std::string& path, bool& chosen) {
    // Counted before the headless test, so dialogs really shown are included.
    script().asked++;
    if (!headlessPlatform()) return false;
    // From here the dialog counts as answered: with no answer queued, or an empty one, path is
    // empty and chosen stays false, which callers see as a cancel.
    chosen = false;
    path.clear();
    if (!script().answers.empty()) {
        path = script().answers.front();
        script().answers.pop_front();
        chosen = !path.empty();
    }
    return true;
}

QString filterFor(std::string_view extensions) {
    if (extensions.empty()) return QString();
    QStringList patterns;
    // Empty parts are skipped, so a stray semicolon adds no pattern: "xml;qzb;" becomes "(*.xml
    // *.qzb)".
    for (const QString& ext : toQString(extensions).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        patterns << QStringLiteral("*.") + ext.trimmed();
    return QStringLiteral("(") + patterns.join(QLatin1Char(' ')) + QStringLiteral(")");
}

} // namespace

bool chooseFileToOpen(std::string_view prompt, std::string_view extensions, std::string& path) {
    bool chosen;
    if (scripted(path, chosen)) return chosen;
    QString file = QFileDialog::getOpenFileName(nullptr, toQString(prompt),
                                                toQString(standardFolderPath(StandardFolder::Documents)),
                                                filterFor(extensions));
    // Qt returns an empty string on cancel, so path is overwritten even then; callers must not
    // expect their old value back.
    path = file.toStdString();
    return !file.isEmpty();
}

bool chooseFileToSave(std::string_view prompt, std::string_view defaultName, std::string& path) {
    bool chosen;
    if (scripted(path, chosen)) return chosen;
    // A start path that includes a file name makes the dialog open in Documents with that name
    // filled in.
    QString start =
        toQString(standardFolderPath(StandardFolder::Documents)) + QLatin1Char('/') + toQString(defaultName);
    QString file = QFileDialog::getSaveFileName(nullptr, toQString(prompt), start);
    path = file.toStdString();
    return !file.isEmpty();
}

bool chooseFolder(std::string_view prompt, std::string& path) {
    bool chosen;
    if (scripted(path, chosen)) return chosen;
    QString folder = QFileDialog::getExistingDirectory(
        nullptr, toQString(prompt), toQString(standardFolderPath(StandardFolder::Documents)));
    path = folder.toStdString();
    return !folder.isEmpty();
}

void queueFileDialogAnswerForTesting(std::string_view path) {
    script().answers.emplace_back(path);
}

void clearFileDialogAnswersForTesting() {
    script() = DialogScript{};
}

int fileDialogCountForTesting() {
    return script().asked;
}
