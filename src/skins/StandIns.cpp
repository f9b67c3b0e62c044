/*
 * Gives three skin routines bodies that do nothing; loadZBoards returns 0.
 */
#include "skins/StandIns.h"

i16 loadZBoards() {
    return 0;
}
void installDragHandlers() {}
void openDroppedFile(std::string_view) {}
