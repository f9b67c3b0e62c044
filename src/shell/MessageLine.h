// The board window's message line (its status field, control 11) and the one-message alert.
#pragma once

#include <string_view>

#include "platform/Controls.h"
#include "platform/Text.h"
#include "platform/Types.h"

constexpr i16 kMessageLineControl = 11;
constexpr int kMessageLineLength = 63; // characters kept of a message

struct MessageLine {
    Str255 text;               // the message shown, never more than 63 characters
    ControlFontStyleRec style; // the status field's style; its size follows the board's width
};
extern MessageLine gMessageLine;

// Shows the first 63 characters of text on the message line. With speech on they are spoken when
// speak is set; with speech off a non-empty text beeps (sound and beep preferences on, not while
// starting up).
void showMessage(std::string_view text, u8 speak);
// Shows the application's one-message alert and returns when it has been dismissed.
void alertMessage(std::string_view text);
// The message-line size from the board's width (the width / 63, rounded); also the current port's.
void setBoardTextSize();
// The first count characters (not bytes) of a UTF-8 text.
Str255 firstCharacters(std::string_view text, int count);
