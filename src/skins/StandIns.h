// Routines of the board skins that other folders call before the skins provide them.
#pragma once

#include <string_view>

#include "platform/Types.h"
#include "skins/BoardArtwork.h"
#include "skins/BoardDescription.h"
#include "skins/BoardGeometry.h"
#include "skins/BoardImages.h"
#include "skins/BoardLayout.h"
#include "skins/BoardSources.h"

i16 loadZBoards();
void installDragHandlers();
void openDroppedFile(std::string_view path);
