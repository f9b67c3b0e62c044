#include "engine/DiceFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Dice.h"
#include "engine/NumberForm.h"
#include "files/Preferences.h"
#include "files/StandIns.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "shell/MessageLine.h"
#include "shell/MessageTable.h"

i16 gPreRolledDice[kPreRolledEntries + 1] = {};
i16 gPreRolledIndex = 0;
i16 gPreRolledCount = 0;
std::string gPreRolledFolderOverride;

namespace {

constexpr char kCR = '\r';
constexpr std::string_view kPreRolledFileName = "Random Dice Rolls";
constexpr std::string_view kPreRolledTextFileName = "Random Dice Rolls.txt";
constexpr std::string_view kRollCountsFileName = "DiceRolls";
constexpr std::string_view kStatsFolderName = "Quorvane Zora Zezizo Stats";

// Writes a whole file under the file-error trap: false (and gFileError 255) when it failed.
bool writeTrapped(const std::string& path, std::string_view contents) {
    gFileError = 0;
    if (path.empty() || writeFileAtomically(path, contents) != FileResult::Ok) trapFileError(0, -1);
    return gFileError == 0;
}

bool readTrapped(const std::string& path, std::string& contents) {
    gFileError = 0;
    if (readWholeFile(path, contents) != FileResult::Ok) trapFileError(0, -1);
    return gFileError == 0;
}

// The lines of a text: each ends at a carriage return or a line feed; with crlf a carriage return
// followed by a line feed ends one line. A last line without an end counts too.
template <typename Visit> void forEachLine(std::string_view text, bool crlf, Visit visit) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            if (!visit(text.substr(start))) return;
            return;
        }
        if (!visit(text.substr(start, end - start))) return;
        start = end + 1;
        if (crlf && text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
}

// A decimal number at the start of a text (leading blanks skipped, an optional sign, digits, a
// fraction, an exponent), truncated toward zero and held within 32 bits; no number reads as 0.
i32 decimalNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    auto takeDigits = [&] {
        bool any = false;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            number += text[i++];
            any = true;
        }
        return any;
    };
    bool digits = takeDigits();
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        digits = takeDigits() || digits;
    }
    if (!digits) return 0;
    if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            number += 'e';
            number.append(text.substr(i + 1, j - i - 1));
            i = j;
            takeDigits();
        }
    }
    const double value = std::trunc(std::strtod(number.c_str(), nullptr));
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<i32>(value);
}

// The first die, the separator and the second die of a line of the pre-rolled dice file: the first
// tab, else the first comma, else the first blank. False when the line has none.
bool splitRoll(std::string_view line, std::string_view& first, std::string_view& second) {
    size_t at = line.find('\t');
    if (at == std::string_view::npos) at = line.find(',');
    if (at == std::string_view::npos) at = line.find(' ');
    if (at == std::string_view::npos) return false;
    first = line.substr(0, at);
    second = line.substr(at + 1);
    return true;
}

std::string preRolledFolder() {
    return gPreRolledFolderOverride.empty() ? applicationFolderPath() : gPreRolledFolderOverride;
}

} // namespace

i16 writeRandomDiceRollsFile() {
    // 1. The table is not read while the new one is drawn.
    gGeneralPrefs.useFileDice = 0;

    // 2-3. The new rolls come from the pool alone: with a dice file loaded the table would
    // otherwise be drawn from itself.
    i16 table[kPreRolledEntries + 1] = {};
    std::string text;
    text.reserve(7 * kPreRolledRolls);
    for (int k = 1; k <= kPreRolledRolls; ++k) {
        const i16 a = nextPoolDie();
        const i16 b = nextPoolDie();
        text += numberForm(a).view();
        text += ',';
        text += numberForm(b).view();
        text += kCR;
        table[2 * k - 1] = a;
        table[2 * k] = b;
    }
    std::string desktop;
    findFolder(kUserDomain, kDesktopFolderType, desktop);
    if (desktop.empty() || !writeTrapped(joinPath(desktop, kPreRolledFileName), text)) return 0;

    // 4. The next rolls of the game are these, in file order.
    for (int k = 1; k <= kPreRolledEntries; ++k)
        gPreRolledDice[k] = table[k];
    gPreRolledCount = kPreRolledEntries;
    gPreRolledIndex = 0;
    gGeneralPrefs.useFileDice = kByteTrue;
    notifyFolderChanged(0, 0);
    return 0;
}

i16 readRandomDiceRollsFile() {
    // 1.
    gGeneralPrefs.diceFileLoaded = 0;

    // 2.
    const std::string folder = preRolledFolder();
    std::string path = joinPath(folder, kPreRolledFileName);
    if (!isPlainFile(path)) path = joinPath(folder, kPreRolledTextFileName);
    if (!isPlainFile(path)) {
        alertMessage("Random Dice Rolls file not found in game folder");
        return 0;
    }
    std::string text;
    if (!readTrapped(path, text)) return 0;

    // 3. The rolls go into a table of their own; the one in use changes only when all is well.
    i16 table[kPreRolledEntries + 1] = {};
    i16 rolls = 0;
    bool failed = false;
    forEachLine(text, false, [&](std::string_view line) {
        if (rolls >= kPreRolledRolls) return false;
        if (line.empty()) return true;
        std::string_view first;
        std::string_view second;
        if (!splitRoll(line, first, second)) {
            Str255 alert = "something is wrong with the data in Random Dice Rolls";
            alert += "\rline";
            alert += numberForm(static_cast<i16>(rolls + 1));
            alert += "- ";
            alert += Str63(line);
            alertMessage(alert.view());
            failed = true;
            return false;
        }
        const i32 a = decimalNumber(first);
        const i32 b = decimalNumber(second);
        if (a < 1 || a > 6 || b < 1 || b > 6) {
            Str255 alert = "out of range die value in Random Dice Rolls";
            alert += "\rline";
            alert += numberForm(static_cast<i16>(rolls + 1));
            alert += "\rline data = ";
            alert += Str63(line);
            alertMessage(alert.view());
            failed = true;
            return false;
        }
        ++rolls;
        table[2 * rolls - 1] = static_cast<i16>(a);
        table[2 * rolls] = static_cast<i16>(b);
        return true;
    });
    if (failed) return 0;

    // 4.
    if (rolls < kPreRolledRolls - 1) {
        Str255 alert = "not enough rolls in file -";
        alert += numberForm(rolls);
        alertMessage(alert.view());
        return 0;
    }

    // 5.
    for (int k = 1; k <= kPreRolledEntries; ++k)
        gPreRolledDice[k] = table[k];
    gPreRolledCount = static_cast<i16>(2 * rolls);
    gGeneralPrefs.diceFileLoaded = kByteTrue;
    showMessage(gMessages[301].view(), kByteTrue);
    gPreRolledIndex = 0;
    return kTrue;
}

i16 notifyFolderChanged(i16, i32) {
    return 0;
}

void saveDiceRollsStats() {
    std::string text;
    for (int p = 0; p <= 1; ++p) {
        for (int i = 1; i <= 6; ++i) {
            for (int j = 1; j <= 6; ++j) {
                text += numberForm(gDiceRollCounts[p][i][j]).view();
                text += ',';
            }
            text += kCR;
        }
        text += kCR;
    }
    std::string folder;
    locateProgramFolder(folder);
    if (folder.empty()) return;
    writeTrapped(joinPath(folder, kRollCountsFileName), text);
}

void loadDiceRollsStats() {
    std::string folder;
    locateProgramFolder(folder);
    std::string path = folder.empty() ? std::string() : joinPath(folder, kRollCountsFileName);
    if (!urlHasFSRef(path)) {
        std::string documents;
        findFolder(kUserDomain, kDocumentsFolderType, documents);
        path = documents.empty() ? std::string()
                                 : joinPath(joinPath(documents, kStatsFolderName), kRollCountsFileName);
        if (!urlHasFSRef(path)) return;
    }
    std::string text;
    if (!readTrapped(path, text)) return;

    // Six count lines per player, then the empty line that ends the player's block.
    int p = 0;
    int i = 1;
    forEachLine(text, true, [&](std::string_view line) {
        if (i > 6) {
            ++p;
            i = 1;
            return p <= 1;
        }
        size_t at = 0;
        for (int j = 1; j <= 6; ++j) {
            while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
                ++at;
            std::string_view field;
            if (at < line.size() && line[at] == '"') {
                const size_t close = line.find('"', at + 1);
                const size_t end = close == std::string_view::npos ? line.size() : close;
                field = line.substr(at + 1, end - at - 1);
                at = end + 1;
                while (at < line.size() && line[at] != ',' && line[at] != '\t')
                    ++at;
            } else {
                const size_t end = std::min(line.find_first_of(",\t", at), line.size());
                field = line.substr(at, end - at);
                at = end;
            }
            if (at < line.size()) ++at; // the comma or tab that ended the field
            // A count begins with a digit; anything else in front of it is passed over.
            if (!field.empty() && !(field[0] >= '0' && field[0] <= '9')) field.remove_prefix(1);
            gDiceRollCounts[p][i][j] = decimalNumber(field);
        }
        ++i;
        return true;
    });
}
