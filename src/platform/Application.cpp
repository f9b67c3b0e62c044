#include "platform/Application.h"

#include <QApplication>

void initPlatformApplication(int& argc, char** argv) {
    if (QApplication::instance() == nullptr) {
        QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
        new QApplication(argc, argv);
    }
}

int runPlatformApplication() { return QApplication::exec(); }

void quitPlatformApplication(int code) { QApplication::exit(code); }

#include <QWidget>

void openPlainWindow(const char* title, int width, int height) {
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QString::fromUtf8(title));
    window->setFixedSize(width, height);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(0x2f, 0x5d, 0x3a));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->show();
}
