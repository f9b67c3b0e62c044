/*
 * Wraps the Qt application object: its creation with a fixed font and unscaled pixels, the event
 * loop, the exit code and a plain window. initPlatformApplication has to run before a widget is
 * made or the loop is started.
 */
#include "platform/Application.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

#include <cstdlib>
#include <cstring>

#include "platform/WindowRecords.h"

namespace {

// The handler that was active before quietOffscreenNotes; messages that are not dropped go on to
// it.
QtMessageHandler gPreviousHandler = nullptr;

// The offscreen platform reports every window feature it lacks; those notes say nothing here.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support"))) return;
    if (gPreviousHandler) gPreviousHandler(type, context, message);
}

} // namespace

bool headlessPlatform() {
    // Before the application object exists no window can be shown, so callers take their
    // windowless branch.
    if (QGuiApplication::instance() == nullptr) return true;
    QString name = QGuiApplication::platformName();
    return name == QStringLiteral("offscreen") || name == QStringLiteral("minimal");
}

void initPlatformApplication(int& argc, char** argv) {
    if (QApplication::instance() != nullptr) return;
    // One device pixel per pixel: the board's geometry is in pixels.
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 0);
    // Qt requires this policy to be set before the application object is constructed.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // Qt keeps using argc and argv for as long as this object lives, so both must outlast it; the
    // object is never deleted here.
    new QApplication(argc, argv);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    QApplication::setFont(font);
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvane Zora Zezizo"));
    // Tested after construction, because headlessPlatform answers true for as long as there is no
    // application object.
    if (headlessPlatform()) gPreviousHandler = qInstallMessageHandler(quietOffscreenNotes);
}

int runPlatformApplication() {
    return QApplication::exec();
}

void quitPlatformApplication(int code) {
    QApplication::exit(code);
}

void openPlainWindow(const char* title, int width, int height) {
    // The window has no parent to free it, so WA_DeleteOnClose makes it delete itself.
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

// Under LeakSanitizer: fontconfig keeps a cache for the life of the process on purpose.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
