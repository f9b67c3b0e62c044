/*
 * Shows modal messages and questions, and keeps one log of counts, the last text and a preset
 * answer for tests. Both alert functions write to the log first and return before building a box
 * when the platform is headless, so the counts grow in a normal run too. A box that is shown runs
 * its own event loop until it is dismissed.
 */
#include "platform/Alerts.h"
#include "platform/QtText.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/WindowRecords.h"

namespace {

struct AlertLog {
    i16 count = 0;
    i16 beeps = 0;
    Str255 lastText;
    i16 answer = 1;
};

// The local static is built on first use, so the log exists however early the first alert comes.
AlertLog& log() {
    static AlertLog l;
    return l;
}

QMessageBox::Icon iconOf(AlertIcon icon) {
    switch (icon) {
    case AlertIcon::Note:
        return QMessageBox::Information;
    case AlertIcon::Caution:
        return QMessageBox::Warning;
    case AlertIcon::Stop:
        return QMessageBox::Critical;
    }
    return QMessageBox::Information;
}

} // namespace

void showAlert(std::string_view message, AlertIcon icon, std::string_view title) {
    log().count++;
    log().lastText = message;
    if (headlessPlatform()) return;
    QMessageBox box;
    box.setTextFormat(Qt::PlainText);
    box.setIcon(iconOf(icon));
    box.setWindowTitle(title.empty() ? QApplication::applicationDisplayName() : toQString(title));
    box.setText(toQString(message));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

i16 showQuestionAlert(std::string_view message, std::string_view button1, std::string_view button2,
                      std::string_view button3, AlertIcon icon) {
    log().count++;
    log().lastText = message;
    if (headlessPlatform()) {
        i16 buttons = button3.empty() ? 2 : 3;
        // A preset answer that names no button on offer falls back to 1: with answer 3 and an
        // empty third text, buttons is 2 and the result is 1.
        return log().answer >= 1 && log().answer <= buttons ? log().answer : 1;
    }
    QMessageBox box;
    box.setTextFormat(Qt::PlainText);
    box.setIcon(iconOf(icon));
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(toQString(message));
    QPushButton* b1 = box.addButton(toQString(button1), QMessageBox::AcceptRole);
    // As the only button with the reject role, this one also answers for Escape, so dismissing the
    // box that way returns 2.
    QPushButton* b2 = box.addButton(toQString(button2), QMessageBox::RejectRole);
    QPushButton* b3 =
        button3.empty() ? nullptr : box.addButton(toQString(button3), QMessageBox::DestructiveRole);
    box.setDefaultButton(b1);
    box.exec();
    if (box.clickedButton() == b2) return 2;
    if (b3 && box.clickedButton() == b3) return 3;
    return 1;
}

void beep() {
    log().beeps++;
    if (!headlessPlatform()) QApplication::beep();
}

i16 alertCountForTesting() {
    return log().count;
}
Str255 lastAlertTextForTesting() {
    return log().lastText;
}
void setAlertAnswerForTesting(i16 button) {
    log().answer = button;
}
void resetAlertsForTesting() {
    // This also puts the preset answer back to 1, so a test sets its answer after the reset.
    log() = AlertLog{};
}
i16 beepCountForTesting() {
    return log().beeps;
}
