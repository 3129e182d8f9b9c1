// Keeps the player's store in the browser's IndexedDB: copies it there after every save.
#pragma once

#include "engine/store/SettingsStore.h"

namespace sizzle {

/// The data folder is an IndexedDB-backed folder of the page (mounted and read back by
/// pre.js before the game starts); writes land in memory and reach IndexedDB only when the
/// page syncs. After each frame `AfterFrame` asks the page to sync when the store wrote its
/// file since the last look (its count of writes grew: no look at the file itself), so a save
/// (made at most 2 s after a change) is in IndexedDB a moment later. `SyncNow` asks for it at
/// once (the page is being hidden).
class WebStore {
public:
    explicit WebStore(const engine::SettingsStore& store) : store_(store), lastWrites_(store.Writes()) {}
    void AfterFrame();
    void SyncNow();
    /// Syncs asked for so far.
    int Syncs() const { return syncs_; }

private:
    const engine::SettingsStore& store_;
    int lastWrites_ = 0;
    int syncs_ = 0;
};

}  // namespace sizzle
