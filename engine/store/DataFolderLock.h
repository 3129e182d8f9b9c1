// Keeps a second copy of the game out of a data folder the first one is using.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// An exclusive lock on "sizzle.lock" in a data folder, held for as long as this object
/// lives. The system drops it when the process ends, however it ends, so a crash leaves no
/// stale lock behind. The lock file holds the number of the process that has it, for the
/// message another copy shows. Never throws.
class DataFolderLock {
public:
    /// Takes the lock without waiting; the folder must exist.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool Held() const { return fd_ >= 0; }
    /// Another copy of the game holds the lock: this one must neither save nor start.
    bool HeldByAnother() const { return heldByAnother_; }
    /// Why the lock is not held, in one plain sentence; empty when it is.
    const std::string& Why() const { return why_; }

private:
    int fd_ = -1;
    bool heldByAnother_ = false;
    std::string why_;
};

}  // namespace engine
