// The app-modal loop: OK and Return end it with 255, Cancel with 0, and the dice-entry dialog ends
// after the second die picked.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/Dice.h"
#include "platform/Controls.h"

namespace {

constexpr WindowNumber kDialog = 250;

// Control 1 is OK and 2 is Cancel. Controls 3 to 8 are the dice, each showing its number less 2,
// so control 7 is die 5.
void buildDialog(bool withCancel, bool withDice) {
    Rect content;
    setRect(content, 0, 0, 270, 175);
    createWindow(kDialog, WindowKind::MovableModal, content, "", false);
    Rect r;
    setRect(r, 150, 140, 220, 160);
    createControl(kDialog, 1, ControlKind::PushButton, r, "OK");
    if (withCancel) {
        setRect(r, 50, 140, 120, 160);
        createControl(kDialog, 2, ControlKind::PushButton, r, "Cancel");
    }
    if (withDice) {
        for (i16 id = 3; id <= 8; ++id) {
            // Each die is 30 wide with a gap of 10: control 3 spans 10 to 40 and control 4 spans
            // 50 to 80.
            setRect(r, 10 + 40 * (id - 3), 20, 40 + 40 * (id - 3), 50);
            createControl(kDialog, id, ControlKind::BevelButton, r, std::to_string(id - 2));
        }
    }
    // runModalDialog takes no window number, so the dialog is made the current port before a test
    // starts the loop.
    setPortWindow(kDialog);
}

} // namespace

using ModalDialogLoopTest = ShellFixture;

TEST_F(ModalDialogLoopTest, OkEndsWith255AndCancelWith0) {
    buildDialog(true, false);
    // Queued before the loop starts, so the loop finds the click waiting and can end without a
    // user.
    injectControlClick(kDialog, 1);
    EXPECT_EQ(runModalDialog(), 255);
    buildDialog(true, false);
    injectControlClick(kDialog, 2);
    EXPECT_EQ(runModalDialog(), 0);
    EXPECT_TRUE(windowExists(kDialog)); // the caller reads and closes it
}

TEST_F(ModalDialogLoopTest, ReturnPressesTheDefaultButtonAndEscapeTheCancelButton) {
    buildDialog(true, false);
    injectKey(kReturnChar);
    EXPECT_EQ(runModalDialog(), 255);
    buildDialog(true, false);
    injectKey(kEscapeChar);
    EXPECT_EQ(runModalDialog(), 0);
}

TEST_F(ModalDialogLoopTest, TheSecondDiePickedEndsTheDiceEntry) {
    buildDialog(false, true);
    // Both slots are emptied first; the picks then fill them in the order clicked, and OK is not
    // needed.
    gTypedDice[0] = 0;
    gTypedDice[1] = 0;
    injectControlClick(kDialog, 7); // die 5
    injectControlClick(kDialog, 5); // die 3
    EXPECT_EQ(runModalDialog(), 255);
    EXPECT_EQ(gTypedDice[0], 5);
    EXPECT_EQ(gTypedDice[1], 3);
}
