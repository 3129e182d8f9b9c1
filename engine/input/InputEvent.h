// Raw events a backend delivers to the engine each frame, already in screen pixels.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

struct InputEvent {
    enum class Kind {
        PointerDown,   // finger touches or left mouse button pressed
        PointerMove,   // pointer moved (held or hovering)
        PointerUp,     // finger lifted or button released
        PointerCancel, // the touch was taken away without a lift (the app left the screen)
        Back,          // Esc / the device back key
        Screenshot,    // F12
        Quit,          // window closed
        FocusLost,     // the window lost focus or was minimised: the app went to the background
        FocusGained,   // the window is focused and shown again: the app came back
    };
    Kind kind = Kind::PointerMove;
    int pointerId = 0;   // 0 for the mouse; touch fingers from 0 up
    Vec2 position;       // screen pixels of the 9:16 viewport, y down
};

}  // namespace engine
