/*
 * Passes the result text and the request for typed dice to hooks when they are set, and can force
 * a double for a coming roll. The remaining dialogs return at once.
 */
#include "dialogs/StandIns.h"

#include "engine/Dice.h"

EndGameDialogHook gEndGameDialogHook = nullptr;

void EndGameDialog(std::string_view text) {
    if (gEndGameDialogHook != nullptr) gEndGameDialogHook(text);
}
void getDoubleChoice() {}

void setComplementaryDouble(i16 die) {
    // Opposite faces add up to 7, so a die of 2 forces 5-5.
    gForcedDice[0].value = static_cast<i16>(7 - die);
    gForcedDice[1].value = static_cast<i16>(7 - die);
    gForcedDicePending = 255;
}

InputDiceRollsHook gInputDiceRollsHook = nullptr;

void inputDiceRolls() {
    // Clearing first means a die the hook leaves unpicked stays 0, which rollDice replaces from
    // the pool.
    gTypedDice[0] = 0;
    gTypedDice[1] = 0;
    if (gInputDiceRollsHook != nullptr) gInputDiceRollsHook();
}

void closeDialog() {}
void dialogKeyFilter() {}
void endHumanPlay() {}
void toggleHumanPlay() {}
void showHumanPlayDialog() {}
void showEnterNameDialog() {}
void newerVersionDialog(std::string_view) {}
void questionDialog(std::string_view, i16) {}
void displaySuggestionsDialog() {}
void showPreferencesDialog() {}
void turnSpeechOffDialog() {}
void SwapDiceDialog() {}
void AboutDialog() {}
void CreditsDialog() {}
void GameStatsDialog() {}
void SessionStatsDialog() {}
void TotalStatsDialog() {}
void DiceRollsDialog(i16) {}
