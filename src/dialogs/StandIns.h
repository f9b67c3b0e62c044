// Dialogs that other folders open before the dialogs provide them.
#pragma once

#include <string_view>

#include "engine/ScoresAndStats.h"
#include "platform/Types.h"

// The end-of-game dialog; while gEndGameDialogHook is set it receives the result text.
void EndGameDialog(std::string_view text);
using EndGameDialogHook = void (*)(std::string_view text);
extern EndGameDialogHook gEndGameDialogHook;
void getDoubleChoice();
void setComplementaryDouble(i16 die);

// The modal "Input Dice Roll" dialog: clears gTypedDice and lets the player pick two dice; while
// gInputDiceRollsHook is set the hook makes the picks.
void inputDiceRolls();
using InputDiceRollsHook = void (*)();
extern InputDiceRollsHook gInputDiceRollsHook;

// The dialog machinery and the dialogs the shell opens.
void closeDialog();
void dialogKeyFilter();
void endHumanPlay();
void toggleHumanPlay();
void showHumanPlayDialog();
void showEnterNameDialog();
void newerVersionDialog(std::string_view notice);
void questionDialog(std::string_view question, i16 kind);
void displaySuggestionsDialog();
void showPreferencesDialog();
void turnSpeechOffDialog();
void SwapDiceDialog();
void AboutDialog();
void CreditsDialog();
void GameStatsDialog();
void SessionStatsDialog();
void TotalStatsDialog();
void DiceRollsDialog(i16 player);
