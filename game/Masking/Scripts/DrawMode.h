// The paint modes a mask canvas can be in; the numbers are the ones scene data stores.
#pragma once

namespace game {

/// `FloodFill`, `Pattern` and `Eraser` paint nothing on the mask canvas: a touch in those
/// modes only marks the texture for upload.
enum class DrawMode {
    Default = 0,      ///< circle brush
    CustomBrush = 1,  ///< image brush
    FloodFill = 2,
    Pattern = 3,
    ShapeLines = 4,   ///< straight line tool with a preview
    Eraser = 5,
};

}  // namespace game
