/*
 * Fetches board pictures by resource id and decodes only those whose header names a known format
 * and a size within the limits. getBoardPicture passes the raw bytes to pictureHeaderSize, checks
 * the sides and the pixel count, decodes, and then compares the decoded bounds with the header. A
 * failure at one of these steps gives null. imageFromPicture draws a decoded picture into a new
 * offscreen image and makes the earlier port current again.
 */
#include "skins/BoardPictures.h"

#include <cstdint>
#include <string>

#include "platform/Resources.h"

namespace {

uint32_t be32(std::string_view s, size_t at) {
    return (uint32_t(u8(s[at])) << 24) | (uint32_t(u8(s[at + 1])) << 16) | (uint32_t(u8(s[at + 2])) << 8) |
           u8(s[at + 3]);
}
uint32_t be16(std::string_view s, size_t at) {
    return (uint32_t(u8(s[at])) << 8) | u8(s[at + 1]);
}
uint32_t le16(std::string_view s, size_t at) {
    return (uint32_t(u8(s[at + 1])) << 8) | u8(s[at]);
}
int32_t le32(std::string_view s, size_t at) {
    return static_cast<int32_t>((uint32_t(u8(s[at + 3])) << 24) | (uint32_t(u8(s[at + 2])) << 16) |
                                (uint32_t(u8(s[at + 1])) << 8) | u8(s[at]));
}

// Walks the segments from offset 2, just past the start marker that the caller has checked, until
// it meets a frame header. Returns false when the data ends first or a marker is out of place.
bool jpegSize(std::string_view s, int& width, int& height) {
    size_t at = 2;
    while (at + 4 <= s.size()) {
        if (u8(s[at]) != 0xFF) return false;
        const u8 marker = u8(s[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        const uint32_t length = be16(s, at + 2);
        if (length < 2) return false;
        // C4, C8 and CC lie in the same range but do not start a frame, so they hold no size.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > s.size()) return false;
            height = static_cast<int>(be16(s, at + 5));
            width = static_cast<int>(be16(s, at + 7));
            return true;
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // ends at 20.
        at += 2 + length;
    }
    return false;
}

} // namespace

bool pictureHeaderSize(std::string_view s, int& width, int& height) {
    width = height = 0;
    if (s.size() >= 24 && s.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8) &&
        s.substr(12, 4) == "IHDR") {
        const uint32_t w = be32(s, 16), h = be32(s, 20);
        if (w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        return true;
    }
    if (s.size() >= 4 && u8(s[0]) == 0xFF && u8(s[1]) == 0xD8) return jpegSize(s, width, height);
    if (s.size() >= 10 && (s.substr(0, 6) == "GIF87a" || s.substr(0, 6) == "GIF89a")) {
        width = static_cast<int>(le16(s, 6));
        height = static_cast<int>(le16(s, 8));
        return true;
    }
    if (s.size() >= 26 && s.substr(0, 2) == "BM") {
        const int32_t w = le32(s, 18), h = le32(s, 22);
        // INT32_MIN has no positive counterpart, so negating it below would overflow. Other
        // negative heights are legal and mean rows stored from the top down.
        if (w == INT32_MIN || h == INT32_MIN) return false;
        width = w < 0 ? -w : w;
        height = h < 0 ? -h : h;
        return true;
    }
    return false;
}

PicHandle getBoardPicture(i16 id) {
    std::string bytes;
    if (!getResource(kPictureType, id, bytes)) return nullptr;
    int width = 0, height = 0;
    if (!pictureHeaderSize(bytes, width, height)) return nullptr;
    if (width <= 0 || height <= 0 || width > kMaxBoardPictureSide || height > kMaxBoardPictureSide)
        return nullptr;
    if (static_cast<long>(width) * height > kMaxBoardPicturePixels) return nullptr;
    PicHandle picture = pictureFromData(bytes);
    // A picture whose data disagrees with its header is not trusted either.
    if (picture) {
        const Rect bounds = getPictureBounds(picture);
        if (bounds.right != width || bounds.bottom != height) {
            killPicture(picture);
            return nullptr;
        }
    }
    return picture;
}

GWorldPtr imageFromPicture(PicHandle picture, const Rect& frame, const Rect& drawRect) {
    if (!picture || emptyRect(frame)) return nullptr;
    GWorldPtr image = newGWorld(frame);
    if (!image) return nullptr;
    GWorldPtr previous = getGWorld();
    setGWorld(image);
    rgbBackColor(kWhiteColor);
    eraseRect(frame);
    drawPicture(picture, drawRect);
    setGWorld(previous);
    return image;
}
