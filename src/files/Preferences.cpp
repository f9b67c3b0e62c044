/*
 * Holds the one instance of each preference record; the member initialisers leave every flag and
 * number at 0 until other values are stored.
 */
#include "files/Preferences.h"

MovePrefs gMovePrefs;
SoundPrefs gSoundPrefs;
GeneralPrefs gGeneralPrefs;
