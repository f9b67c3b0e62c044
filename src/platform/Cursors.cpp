/*
 * Sets the application-wide cursor from a resource image, a system shape or a caller's image, and
 * hides and shows it by a count. Each change goes through one helper, which keeps a single
 * override cursor on the toolkit's stack. The chosen id is recorded even while the cursor is
 * hidden, so the show that ends the hiding can apply it.
 */
#include "platform/Cursors.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPixmap>

#include <string>

#include "platform/ImageInternals.h"
#include "platform/Resources.h"

namespace {

i16 gCursorId = kArrowCursor;
bool gOverride = false;
int gHidden = 0;

void apply(const QCursor& cursor) {
    if (QApplication::instance() == nullptr) return;
    // setOverrideCursor pushes onto a stack, so it runs once; later calls swap the top entry and
    // the stack doesn't grow.
    if (gOverride)
        QApplication::changeOverrideCursor(cursor);
    else
        QApplication::setOverrideCursor(cursor);
    gOverride = true;
}

} // namespace

void setCursorById(i16 id) {
    gCursorId = id;
    if (gHidden > 0) return;
    std::string bytes;
    if (id != kArrowCursor && getResource(kCursorType, id, bytes)) {
        QImage image = decodeCappedImage(bytes);
        if (!image.isNull()) {
            // The hot spot is kept in the PNG's "hotspot" text as "v h".
            QStringList hot =
                image.text(QStringLiteral("hotspot")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // Text without exactly two parts leaves the hot spot at 0, 0. "3 7" gives v = 3 and h
            // = 7, and QCursor takes h first.
            int v = hot.size() == 2 ? hot[0].toInt() : 0;
            int h = hot.size() == 2 ? hot[1].toInt() : 0;
            apply(QCursor(QPixmap::fromImage(image), h, v));
            return;
        }
    }
    switch (id) {
    case kIBeamCursor:
        apply(QCursor(Qt::IBeamCursor));
        break;
    case kCrossCursor:
        apply(QCursor(Qt::CrossCursor));
        break;
    case kPlusCursor:
        apply(QCursor(Qt::CrossCursor));
        break;
    case kWatchCursor:
        apply(QCursor(Qt::WaitCursor));
        break;
    default:
        apply(QCursor(Qt::ArrowCursor));
        break;
    }
}

void setArrowCursor() {
    setCursorById(kArrowCursor);
}

void setCursorImage(GWorldPtr image, Point hotspot) {
    if (!image) return;
    gCursorId = -1;
    if (gHidden > 0) return;
    apply(QCursor(QPixmap::fromImage(image->image), hotspot.h, hotspot.v));
}

void hideCursor() {
    ++gHidden;
    apply(QCursor(Qt::BlankCursor));
}

void showCursor() {
    if (gHidden == 0) return;
    // Two hides need two shows: the count goes 2, 1, 0 and only the last step reapplies the id.
    if (--gHidden == 0) setCursorById(gCursorId);
}

i16 currentCursorId() {
    return gCursorId;
}
