/*
 * Turns the roll counts into a text report on how evenly the dice have fallen and writes it to the
 * user's Desktop. buildDiceRollsAnalysis makes all its sums in one pass over the counts, then
 * appends the lines in the order they are read. Player 0 is the "You" of the report and player 1
 * the "Computer". Tables are indexed by die value, so row and column 0 stay unused.
 * showDiceRollsAnalysis builds the whole text before it looks for the folder.
 */
#include "engine/DiceAnalysis.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/NumberForm.h"
#include "files/StandIns.h"
#include "platform/Files.h"
#include "shell/MessageTable.h"

namespace {

constexpr char kCR = '\r';

void addLine(std::string& text, std::string_view line) {
    text.append(line);
    text.push_back(kCR);
}

std::string field(int64_t n, int width) {
    return numberField(n, width).str();
}
std::string form(int64_t n) {
    return numberForm(n).str();
}

// The rows of one table: the first die in a field of 7, the six counts in fields of 11.
void addTable(std::string& text, const int64_t table[7][7]) {
    for (int i = 1; i <= 6; ++i) {
        std::string line = field(i, 7);
        for (int j = 1; j <= 6; ++j)
            line += field(table[i][j], 11);
        addLine(text, line);
    }
}

} // namespace

std::string buildDiceRollsAnalysis(const DiceRollCounts& counts) {
    // The report works on its own copy of the counts.
    int64_t c[2][7][7] = {};
    // The counts are 32-bit but the sums are 64-bit, so adding players, faces and pips cannot
    // overflow. Both orders of a roll stay apart here: 5-3 and 3-5 are different cells.
    int64_t both[7][7] = {};
    for (int p = 0; p <= 1; ++p)
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j) {
                c[p][i][j] = counts[p][i][j];
                both[i][j] += counts[p][i][j];
            }

    int64_t face[7] = {};
    int64_t doubles[2] = {};
    int64_t pips[2] = {};
    int64_t rolls = 0;
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) {
            // Each roll adds two faces, so a 4-4 raises face[4] twice and the face totals add up
            // to twice the number of rolls.
            face[i] += both[i][j];
            face[j] += both[i][j];
            for (int p = 0; p <= 1; ++p) {
                rolls += c[p][i][j];
                // A double is played four times: 3-3 counts 12 pips, while 5-3 counts 8.
                pips[p] += c[p][i][j] * (i == j ? 4 * i : i + j);
                if (i == j) doubles[p] += c[p][i][j];
            }
        }
    const int64_t allDoubles = doubles[0] + doubles[1];
    const int64_t allPips = pips[0] + pips[1];

    std::string text;
    addLine(text, std::string(34, ' ') + "Dice Rolls Analysis");
    addLine(text, "");
    std::string header(6, ' ');
    for (int j = 1; j <= 6; ++j)
        header += field(j, 11);
    addLine(text, header);
    addLine(text, gMessages[83].view());
    addTable(text, c[0]);
    addLine(text, "");
    addLine(text, gMessages[82].view());
    addTable(text, c[1]);
    addLine(text, "");
    addLine(text, "Sum");
    addLine(text, "");
    addTable(text, both);
    addLine(text, "");
    addLine(text, "Doubles");
    addLine(text, "");
    for (int i = 1; i <= 6; ++i)
        addLine(text, form(i) + field(both[i][i], 11));
    addLine(text, "");
    addLine(text, "Non Doubles");
    addLine(text, "");
    // Starting j above i gives each mixed pair one line, with both orders added: "3 - 5" holds the
    // 3-5 and the 5-3 rolls.
    for (int i = 1; i <= 5; ++i)
        for (int j = i + 1; j <= 6; ++j)
            addLine(text, form(i) + " -" + form(j) + field(both[i][j] + both[j][i], 11));
    addLine(text, "");
    addLine(text, "Die Totals");
    addLine(text, "");
    for (int k = 1; k <= 6; ++k)
        addLine(text, form(k) + " -" + field(face[k], 11));
    addLine(text, "");
    addLine(text, "Doubles You      -" + form(doubles[0]));
    addLine(text, "Doubles Computer -" + form(doubles[1]));
    addLine(text, "");
    addLine(text, "Dice Totals You      -" + form(pips[0]));
    addLine(text, "Dice Totals Computer -" + form(pips[1]));
    addLine(text, "");
    // nearbyint rounds a half to the even neighbour in the default rounding mode.
    const auto expectedFromPips = static_cast<int64_t>(std::nearbyint(allPips / 8.1666666666));
    // The divisor is the mean of a roll with doubles counted fourfold, 294 pips over the 36 rolls.
    // So 245 pips give 30 expected rolls, to be compared with the rolls counted.
    addLine(text, "Total Rolls =" + form(rolls) + "  Expected From Pips =" + form(expectedFromPips));
    addLine(text, "");
    // With no roll counted the average and the doubles share would divide by zero: both show 0.
    const double average = rolls > 0 ? static_cast<double>(allPips) / static_cast<double>(rolls) : 0.0;
    const double doublesShare =
        rolls > 0 ? static_cast<double>(allDoubles) / static_cast<double>(rolls) * 100.0 : 0.0;
    // The average is cut to the first five characters of its text, not rounded to them.
    addLine(text, "The average roll was" + numberForm(average).str().substr(0, 5) + " - 8.17 was expected");
    addLine(text, "");
    // One roll in six should be a double: 90 rolls expect 15, and 15 rolls, at exactly 2.5, expect
    // 2.
    const auto expectedFromRolls = static_cast<int64_t>(std::nearbyint(static_cast<double>(rolls) / 6.0));
    addLine(text, "Total Doubles =" + form(allDoubles) + "  Expected From Rolls =" + form(expectedFromRolls));
    addLine(text, "");
    // Drops the first character of the number's text and keeps the next four, again without
    // rounding.
    addLine(text, numberForm(doublesShare).str().substr(1, 4) +
                      "% of the rolls were doubles - 16.7% (1/6) is expected");
    return text;
}

void showDiceRollsAnalysis(const DiceRollCounts& counts) {
    const std::string text = buildDiceRollsAnalysis(counts);
    std::string desktop;
    findFolder(kUserDomain, kDesktopFolderType, desktop);
    // Without a Desktop path nothing is written and gFileError keeps its earlier value.
    if (desktop.empty()) return;
    // A report that cannot be written is not reported: it replaces nothing and shows nothing.
    gFileError = 0;
    if (writeFileAtomically(joinPath(desktop, "Dice Rolls Analysis"), text) != FileResult::Ok)
        trapFileError(0, -1);
}
