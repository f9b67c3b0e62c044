// Routines of speech and sound that other folders call before speech and sound provide them.
#pragma once

#include "platform/Types.h"

extern u8 gWaitForSpeech; // the next spoken text is waited for
void playDiceSound();
void waitForSound(i16 soundId);

#include <string_view>

// Speech, recognition and sound.
void initSpeech();
void disposeSpeechChannel();
void speakText(std::string_view text);
struct SpeechRecognitionRecord {
    u8 active = 0;
    u8 listening = 0; // 255 while the recognizer listens
};
extern SpeechRecognitionRecord gSpeechRecognition;
i16 speechRecognitionAvailable();
i16 initSpeechRecognition();
void loadSpeechVocabulary();
i16 listeningOn();
void listeningOff();
void closeSpeechRecognition();
void initSounds();
void setSoundLevel(i16 level, u8 fromMenu);
void restoreSoundLevel();
