// Keeps the player's store in the browser's IndexedDB: copies it there after every save.
#include "web/WebStore.h"

#include <emscripten.h>
#include <sys/stat.h>

namespace sizzle {

WebStore::WebStore(std::filesystem::path dataDir) {
    // The database and the journals SQLite keeps beside it while a save is under way.
    for (const char* name : {"store.db", "store.db-journal", "store.db-wal"}) files_.push_back(dataDir / name);
    lastStamp_ = Stamp();
}

std::string WebStore::Stamp() const {
    std::string stamp;
    for (const auto& file : files_) {
        struct stat st {};
        if (::stat(file.c_str(), &st) != 0) {
            stamp += "-;";
            continue;
        }
        stamp += std::to_string(st.st_size) + ':' + std::to_string(st.st_mtim.tv_sec) + '.' +
                 std::to_string(st.st_mtim.tv_nsec) + ';';
    }
    return stamp;
}

void WebStore::AfterFrame() {
    std::string stamp = Stamp();
    if (stamp == lastStamp_) return;
    lastStamp_ = std::move(stamp);
    SyncNow();
}

void WebStore::SyncNow() {
    ++syncs_;
    // One sync at a time; one asked for meanwhile runs when it ends (pre.js).
    EM_ASM({ Module.sizzleSync(); });
}

}  // namespace sizzle
