// Alerts and the beep. Texts are always shown as plain text, never as rich text.
// Under the offscreen platform (tests) no alert is shown: each is recorded and answered at once
// with the answer set by setAlertAnswerForTesting (default: the first button).
#pragma once

#include <string_view>

#include "platform/Text.h"
#include "platform/Types.h"

enum class AlertIcon { Note, Caution, Stop };

// One message with an OK button; returns when dismissed.
void showAlert(std::string_view message, AlertIcon icon = AlertIcon::Note, std::string_view title = "");
// A question with two or three buttons (texts given, the first is the default); returns the
// 1-based number of the chosen button.
i16 showQuestionAlert(std::string_view message, std::string_view button1, std::string_view button2,
                      std::string_view button3 = "", AlertIcon icon = AlertIcon::Caution);
void beep();

// ---- Tests
i16 alertCountForTesting(); // alerts shown since the last reset
Str255 lastAlertTextForTesting();
void setAlertAnswerForTesting(i16 button);
void resetAlertsForTesting();
i16 beepCountForTesting();
