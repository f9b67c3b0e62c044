/*
 * Runs a dialog's modal loop and turns its buttons into a result. runModalDialog gives the
 * controls their command numbers, installs modalCommandHandler with a pointer to a local ModalLoop
 * and blocks until the handler quits the loop, leaving its answer in that struct.
 */
#include "shell/ModalDialogLoop.h"

#include "engine/Dice.h"
#include "platform/Controls.h"
#include "platform/Windows.h"

namespace {

struct ModalLoop {
    WindowNumber window = 0;
    u8 result = 0;
};

} // namespace

bool modalCommandHandler(uint32_t command, void* userData) {
    ModalLoop& loop = *static_cast<ModalLoop*>(userData);
    if (command == kOkCommand || command == kCancelCommand) {
        if (command == kOkCommand) loop.result = 255;
        quitAppModalLoopForWindow(loop.window);
        return true;
    }
    if (command >= 1 && command <= 6) {
        // A first entry of 0 means that no die is picked yet. Picking 3 and then 5 stores 3 and
        // keeps the loop going, then stores 5 and ends it with 255. The dialog has to clear
        // gTypedDice beforehand, as nothing here does.
        if (gTypedDice[0] == 0) {
            gTypedDice[0] = static_cast<i16>(command);
        } else {
            gTypedDice[1] = static_cast<i16>(command);
            loop.result = 255;
            quitAppModalLoopForWindow(loop.window);
        }
        return true;
    }
    return false;
}

u8 runModalDialog() {
    // 1.
    ModalLoop loop;
    loop.window = currentPortWindow();
    if (loop.window == 0) loop.window = frontWindow();
    if (!windowExists(loop.window)) return 0;
    // 2.
    setWindowDefaultButton(loop.window, 1);
    setControlCommandId(loop.window, 1, kOkCommand);
    if (controlExists(loop.window, 2)) {
        setWindowCancelButton(loop.window, 2);
        setControlCommandId(loop.window, 2, kCancelCommand);
    }
    // 3.
    for (i16 id = 3; id <= 8; ++id) {
        if (controlExists(loop.window, id))
            setControlCommandId(loop.window, id, static_cast<uint32_t>(id - 2));
    }
    // 4, 5.
    installWindowCommandHandler(loop.window, modalCommandHandler, &loop);
    showWindow(loop.window);
    runAppModalLoopForWindow(loop.window);
    // The handler holds the address of loop, which dies on return, so it must be removed first.
    removeWindowCommandHandler(loop.window);
    return loop.result;
}
