// Prints physics values readably in test failure messages.
#pragma once

#include <ostream>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Overloads that googletest finds by argument-dependent lookup, which is why they stand in
// namespace engine; failed comparisons then show event kinds, ids and coordinates as text instead
// of raw bytes.
inline void PrintTo(ContactKind k, std::ostream* os) {
    *os << (k == ContactKind::Enter ? "Enter" : k == ContactKind::Stay ? "Stay" : "Exit");
}

inline void PrintTo(const ContactEvent& e, std::ostream* os) {
    PrintTo(e.kind, os);
    *os << "(" << e.self.value << "->" << e.other.value << " user " << e.selfUser << "->"
        << e.otherUser << (e.trigger ? " trigger" : " solid") << ")";
}

inline void PrintTo(Vec2 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}

}  // namespace engine
