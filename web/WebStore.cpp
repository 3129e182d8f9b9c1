// Keeps the player's store in the browser's IndexedDB: copies it there after every save.
#include "web/WebStore.h"

#include <emscripten.h>

namespace sizzle {

void WebStore::AfterFrame() {
    if (store_.Writes() == lastWrites_) return;
    lastWrites_ = store_.Writes();
    SyncNow();
}

void WebStore::SyncNow() {
    ++syncs_;
    // One sync at a time; one asked for meanwhile runs when it ends (pre.js).
    EM_ASM({ Module.sizzleSync(); });
}

}  // namespace sizzle
