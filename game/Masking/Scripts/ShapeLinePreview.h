// Where the line tool's preview line and its two end markers are, in canvas pixels.
#pragma once

namespace game {

/// While `started` the line's first point and the start marker sit at (startX, startY);
/// while `hasEnd` too, the second point and the end marker sit at (endX, endY). Whatever
/// is not shown goes out of sight (the game parks it at 99999, 99999, 99999).
struct ShapeLinePreview {
    bool started = false;
    bool hasEnd = false;
    int startX = 0, startY = 0;
    int endX = 0, endY = 0;
};

}  // namespace game
