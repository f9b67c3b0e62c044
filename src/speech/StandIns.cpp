/*
 * Lets callers run without sound or speech: the void routines do nothing, recognition is reported
 * as unavailable (0), and starting it or listening returns -1.
 */
#include "speech/StandIns.h"

u8 gWaitForSpeech = 0;
void playDiceSound() {}
void waitForSound(i16) {}

void initSpeech() {}
void disposeSpeechChannel() {}
void speakText(std::string_view) {}
SpeechRecognitionRecord gSpeechRecognition;
i16 speechRecognitionAvailable() {
    return 0;
}
i16 initSpeechRecognition() {
    return -1;
}
void loadSpeechVocabulary() {}
i16 listeningOn() {
    return -1;
}
void listeningOff() {}
void closeSpeechRecognition() {}
void initSounds() {}
void setSoundLevel(i16, u8) {}
void restoreSoundLevel() {}
