#include "skins/PipCountFont.h"

#include "platform/Images.h"

i16 pipCountTextWidth(std::string_view text, i16 size) {
    // Measured in the current port's font at the size; with no port, in a scratch image.
    GWorldPtr port = getGWorld();
    GWorldPtr scratch = nullptr;
    if (!port) {
        Rect one;
        setRect(one, 0, 0, 1, 1);
        scratch = newGWorld(one);
        setGWorld(scratch);
    }
    const i16 saved = getPortTextSize();
    textSize(size);
    const i16 width = stringWidth(text);
    textSize(saved);
    if (scratch) {
        setGWorld(nullptr);
        disposeGWorld(scratch);
    }
    return width;
}

void setPipCountTextSize(i16 size) {
    if (getGWorld()) textSize(size);
}
