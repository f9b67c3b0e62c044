// Pictures of the current board through the resource chain. Board files come from outside, so a
// picture is decoded only when its header names a known format and a size within bounds.
#pragma once

#include <string_view>

#include "platform/Images.h"
#include "platform/Types.h"

// The largest width and height, and the largest number of pixels, of a board picture.
constexpr int kMaxBoardPictureSide = 4096;
constexpr long kMaxBoardPicturePixels = 4096L * 4096L;

// The picture's width and height from a PNG, JPEG, GIF or BMP header; false when they cannot be read.
bool pictureHeaderSize(std::string_view bytes, int& width, int& height);
// The picture `id` through the resource chain; null when it is found nowhere, is not a known
// format, or is too large. The caller kills it.
PicHandle getBoardPicture(i16 id);
// A new image of frame `frame`, erased white, with the picture drawn into `drawRect` (scaled when it
// differs from the picture's bounds); null when the picture or the image cannot be had.
GWorldPtr imageFromPicture(PicHandle picture, const Rect& frame, const Rect& drawRect);
