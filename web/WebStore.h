// Keeps the player's store in the browser's IndexedDB: copies it there after every save.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sizzle {

/// The data folder is an IndexedDB-backed folder of the page (mounted and read back by
/// pre.js before the game starts); writes land in memory and reach IndexedDB only when the
/// page syncs. After each frame `AfterFrame` looks at the store's files and asks the page to
/// sync when one of them changed, so a save (made at most 2 s after a change) is in
/// IndexedDB a moment later. `SyncNow` asks for it at once (the page is being hidden).
class WebStore {
public:
    explicit WebStore(std::filesystem::path dataDir);
    void AfterFrame();
    void SyncNow();
    /// Syncs asked for so far.
    int Syncs() const { return syncs_; }

private:
    std::string Stamp() const;

    std::vector<std::filesystem::path> files_;
    std::string lastStamp_;
    int syncs_ = 0;
};

}  // namespace sizzle
