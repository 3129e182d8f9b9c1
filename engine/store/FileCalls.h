// The few file-system calls a whole-file write makes, behind one interface so a test can play the disk.
#pragma once

#include <cstddef>

namespace engine {

/// The calls WriteFileAtomically makes, as the system's own: -1 with errno set on failure.
/// System() is the real file system; a test stands in its own to cut the power between any
/// two calls.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    /// As open(2). The routine opens the temporary file with O_CREAT and its folder with
    /// O_DIRECTORY, nothing else.
    virtual int Open(const char* path, int flags, unsigned mode) = 0;
    /// As write(2): may write fewer bytes than asked.
    virtual long Write(int fd, const void* data, size_t size) = 0;
    /// As fsync(2): once it returns 0, what was written to `fd` is on the disk.
    virtual int Sync(int fd) = 0;
    virtual int Close(int fd) = 0;
    /// As rename(2): replaces `to` in one step.
    virtual int Rename(const char* from, const char* to) = 0;
    virtual int Unlink(const char* path) = 0;

    /// The real file system.
    static FileCalls& System();
};

}  // namespace engine
