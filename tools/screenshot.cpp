// Saves a PNG of the whole X screen (for looking at the game under Xvfb while developing).
// Usage: screenshot OUT.png [delay-ms]
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshot OUT.png [delay-ms]\n");
        return 2;
    }
    QApplication app(argc, argv);
    if (argc > 2) QThread::msleep(static_cast<unsigned long>(std::atoi(argv[2])));
    QScreen* screen = QApplication::primaryScreen();
    if (screen == nullptr) return 1;
    QPixmap shot = screen->grabWindow(0);
    return shot.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
