/*
 * Shows one-line texts to the player, on the board window's message line or as an alert.
 * showMessage cuts the text by characters, keeps it in gMessageLine, draws it when the board
 * window exists, then speaks or beeps. setBoardTextSize fills the style that showMessage applies,
 * so it has to run again after the board's width changes.
 */
#include "shell/MessageLine.h"

#include "board/BoardPicture.h"
#include "files/Preferences.h"
#include "platform/Alerts.h"
#include "platform/Images.h"
#include "platform/Windows.h"
#include "shell/StandIns.h"
#include "shell/StartUp.h"
#include "speech/StandIns.h"

MessageLine gMessageLine;
AlertMessageHook gAlertMessageHook = nullptr;

Str255 firstCharacters(std::string_view text, int count) {
    size_t end = 0;
    int characters = 0;
    while (end < text.size() && characters < count) {
        ++end;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so they go with its first byte.
        // For C3 A9, end moves from 0 to 2 while characters goes up by one.
        while (end < text.size() && (u8(text[end]) & 0xC0) == 0x80)
            ++end;
        ++characters;
    }
    return Str255(text.substr(0, end));
}

void showMessage(std::string_view text, u8 speak) {
    // 1, 2.
    const Str255 line = firstCharacters(text, kMessageLineLength);
    gMessageLine.text = line;
    // 3. Board drawing leaves the port clipped to the board.
    if (windowExists(kBoardWindow)) {
        setPortWindow(kBoardWindow);
        clipToWholePort();
        textSize(gMessageLine.style.size);
        if (controlExists(kBoardWindow, kMessageLineControl)) {
            setControlFontStyle(kBoardWindow, kMessageLineControl, gMessageLine.style);
            setControlTitle(kBoardWindow, kMessageLineControl, line.view());
        }
    }
    // 4, 5.
    if (gSoundPrefs.speech) {
        // With speech on and speak 0 the message stays silent, because the beep branch hangs on
        // the speech preference and not on speak.
        if (speak) speakText(line.view());
    } else if (gSoundPrefs.sound && !gStartingUp && gSoundPrefs.playBeepSound && !line.empty()) {
        beep();
    }
}

void alertMessage(std::string_view text) {
    if (gAlertMessageHook != nullptr)
        gAlertMessageHook(text);
    else
        showAlert(Str255(text).view());
}

void setBoardTextSize() {
    // The width / 63, rounded, in whole numbers: 630 and 660 give 10, 662 gives 11.
    gMessageLine.style.size = static_cast<i16>((2 * gBoardWidth + 63) / 126);
    gMessageLine.style.flags = 69;
    gMessageLine.style.just = 0;
    textSize(gMessageLine.style.size);
}
