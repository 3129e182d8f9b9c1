// Writing a whole file of the data folder so that no crash or power cut leaves it damaged, and keeping a bad one aside.
#include "engine/store/DataFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

class SystemCalls final : public FileCalls {
public:
    int Open(const char* path, int flags, unsigned mode) override { return ::open(path, flags, mode); }
    long Write(int fd, const void* data, size_t size) override { return ::write(fd, data, size); }
    int Sync(int fd) override { return ::fsync(fd); }
    int Close(int fd) override { return ::close(fd); }
    int Rename(const char* from, const char* to) override { return ::rename(from, to); }
    int Unlink(const char* path) override { return ::unlink(path); }
};

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

fs::path AsideName(const fs::path& file) {
    std::error_code ec;
    const std::string base = file.string() + ".damaged-" + Timestamp();
    fs::path target = base;
    for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n) target = base + "-" + std::to_string(n);
    return target;
}

}  // namespace

FileCalls& FileCalls::System() {
    static SystemCalls calls;
    return calls;
}

bool WriteFileAtomically(const fs::path& file, std::string_view bytes, std::string& error, FileCalls& calls) {
    fs::path temp = file;
    temp += ".tmp";
    // A temporary file that stays behind would be mistaken for nothing, but it takes room.
    auto fail = [&](const char* what, int code, bool removeTemp) {
        error = std::string(what) + ": " + ErrnoText(code);
        if (removeTemp) calls.Unlink(temp.c_str());
        return false;
    };
    // O_TRUNC: a temporary file left by a crash is simply written over.
    const int fd = calls.Open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return fail("cannot create the temporary file", errno, false);
    for (size_t done = 0; done < bytes.size();) {
        const long wrote = calls.Write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            const int code = wrote < 0 ? errno : ENOSPC;
            calls.Close(fd);
            return fail("cannot write the temporary file", code, true);
        }
        done += static_cast<size_t>(wrote);
    }
    // Without this a power cut can leave the rename on the disk but not the data: an empty or
    // half-written file under the real name.
    if (calls.Sync(fd) != 0) {
        const int code = errno;
        calls.Close(fd);
        return fail("cannot flush the temporary file to the disk", code, true);
    }
    if (calls.Close(fd) != 0) return fail("cannot close the temporary file", errno, true);
    if (calls.Rename(temp.c_str(), file.c_str()) != 0) return fail("cannot rename it into place", errno, true);
    // The rename is only on the disk once the folder is.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const int dir = calls.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (dir < 0) return fail("written, but its folder cannot be opened to flush it", errno, false);
    const int synced = calls.Sync(dir);
    const int syncError = errno;
    calls.Close(dir);
    // EINVAL: a file system that has nothing to flush for a folder.
    if (synced != 0 && syncError != EINVAL) return fail("written, but its folder cannot be flushed", syncError, false);
    return true;
}

std::optional<fs::path> KeepAside(const fs::path& file, std::string& error) {
    const fs::path target = AsideName(file);
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    return target;
}

std::optional<fs::path> KeepCopyAside(const fs::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        error = "cannot open it";
        return std::nullopt;
    }
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) {
        error = "cannot read it";
        return std::nullopt;
    }
    const fs::path target = AsideName(file);
    if (!WriteFileAtomically(target, bytes, error)) return std::nullopt;
    return target;
}

}  // namespace engine
