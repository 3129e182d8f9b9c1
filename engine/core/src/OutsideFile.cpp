// Reading a file the game did not write itself, without letting a pipe, a device or a huge file stop it.
#include "engine/core/OutsideFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>

namespace engine {

namespace {

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder, not a file";
    if (S_ISFIFO(mode)) return "a pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a file";
    if (S_ISSOCK(mode)) return "a socket, not a file";
    return "not a regular file";
}

std::string TooBig(size_t maxBytes) {
    return "larger than the " + std::to_string(maxBytes) + " bytes such a file may have";
}

// Opens `file` for reading if it is a regular file; otherwise -1 with `result` saying why.
int OpenRegular(const std::filesystem::path& file, OutsideFile& result, struct stat& info) {
    auto refuse = [&](std::string why, bool special) {
        result.status = OutsideFile::Status::Refused;
        result.why = std::move(why);
        result.special = special;
        return -1;
    };
    // A look before opening: opening some devices has effects of its own.
    if (::stat(file.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return -1;
        return refuse(std::strerror(errno), false);
    }
    if (!S_ISREG(info.st_mode)) return refuse(KindOf(info.st_mode), true);
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return -1;
        return refuse(std::strerror(errno), false);
    }
    // Checked again on what was opened: the file may have been swapped since the look.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool special = !S_ISREG(info.st_mode);
        std::string why = special ? KindOf(info.st_mode) : std::strerror(errno);
        ::close(fd);
        return refuse(std::move(why), special);
    }
    return fd;
}

}  // namespace

OutsideFile CheckOutsideFile(const std::filesystem::path& file) {
    OutsideFile result;
    struct stat info {};
    const int fd = OpenRegular(file, result, info);
    if (fd < 0) return result;
    ::close(fd);
    result.status = OutsideFile::Status::Read;
    return result;
}

OutsideFile ReadOutsideFile(const std::filesystem::path& file, size_t maxBytes) {
    OutsideFile result;
    auto refuse = [&](std::string why) {
        result.status = OutsideFile::Status::Refused;
        result.bytes.clear();
        result.why = std::move(why);
        return result;
    };
    struct stat info {};
    const int fd = OpenRegular(file, result, info);
    if (fd < 0) return result;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (info.st_size < 0 || static_cast<uint64_t>(info.st_size) > maxBytes) return refuse(TooBig(maxBytes));

    // The file may grow while it is read: read to its end, but never past maxBytes.
    try {
        result.bytes.reserve(static_cast<size_t>(info.st_size));
        char chunk[16 * 1024];
        while (true) {
            const size_t room = maxBytes + 1 - result.bytes.size();
            const ssize_t got = ::read(fd, chunk, std::min(sizeof chunk, room));
            if (got == 0) break;
            if (got < 0) {
                if (errno == EINTR) continue;
                return refuse(std::strerror(errno));
            }
            result.bytes.append(chunk, static_cast<size_t>(got));
            if (result.bytes.size() > maxBytes) return refuse(TooBig(maxBytes));
        }
    } catch (const std::bad_alloc&) {
        return refuse("too large to hold in memory");
    }
    result.status = OutsideFile::Status::Read;
    return result;
}

}  // namespace engine
