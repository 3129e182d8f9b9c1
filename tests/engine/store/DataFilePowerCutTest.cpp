// A power cut at any moment of a data-folder write leaves the old file or the new one, never a damaged or missing one.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "engine/store/DataFile.h"

namespace {

namespace fs = std::filesystem;
using namespace storetest;

// One folder on a disk with a volatile write cache, as an ext4 data folder on a phone's
// flash: written data and folder changes sit in the cache until fsync sends them to the disk.
// At a power cut, each change not yet flushed may have reached the disk or not, in any
// combination (data may be lost while a later rename survives), and unflushed data may be
// half written. The disk stops answering after `callsBeforeCut` calls.
class PowerCutDisk final : public engine::FileCalls {
public:
    static constexpr const char* kFolder = "/data";

    PowerCutDisk(const std::string& name, const std::string& bytes) {
        inodes_.push_back({bytes, bytes});
        cached_[name] = 0;
        durable_ = cached_;
    }
    void CutAfter(int calls) { callsLeft_ = calls; }
    int Calls() const { return calls_; }

    /// Every state the disk may be found in once the power is back: what `name` holds in
    /// each, or none where there is no such file.
    std::vector<std::optional<std::string>> AfterPowerCut(const std::string& name) const {
        std::vector<std::optional<std::string>> states;
        for (size_t mask = 0; mask < (size_t{1} << pending_.size()); ++mask) {
            std::map<std::string, int> folder = durable_;
            for (size_t op = 0; op < pending_.size(); ++op) {
                if (mask & (size_t{1} << op)) pending_[op](folder);
            }
            const auto found = folder.find(name);
            if (found == folder.end()) {
                states.push_back(std::nullopt);
                continue;
            }
            const Inode& inode = inodes_[found->second];
            states.push_back(inode.durable);
            if (inode.cached != inode.durable) {
                states.push_back(inode.cached);
                states.push_back(inode.cached.substr(0, inode.cached.size() / 2));
            }
        }
        return states;
    }

    int Open(const char* path, int flags, unsigned) override {
        if (!Answer()) return -1;
        if (flags & O_DIRECTORY) {
            if (std::string(path) != kFolder) return Fail(ENOENT);
            return Descriptor({-1, 0});
        }
        const std::optional<std::string> name = NameOf(path);
        if (!name) return Fail(ENOENT);
        auto it = cached_.find(*name);
        if (it == cached_.end()) {
            if (!(flags & O_CREAT)) return Fail(ENOENT);
            inodes_.push_back({});
            const int inode = static_cast<int>(inodes_.size()) - 1;
            cached_[*name] = inode;
            pending_.push_back([n = *name, inode](std::map<std::string, int>& folder) { folder[n] = inode; });
            it = cached_.find(*name);
        }
        if (flags & O_TRUNC) inodes_[it->second].cached.clear();
        return Descriptor({it->second, 0});
    }
    long Write(int fd, const void* data, size_t size) override {
        if (!Answer()) return -1;
        Handle& h = handles_.at(fd);
        // A few bytes at a time, so a cut can fall between the writes of one file too.
        const size_t n = std::min<size_t>(size, 24);
        std::string& bytes = inodes_[h.inode].cached;
        bytes.replace(h.offset, n, static_cast<const char*>(data), n);
        h.offset += n;
        return static_cast<long>(n);
    }
    int Sync(int fd) override {
        if (!Answer()) return -1;
        const Handle& h = handles_.at(fd);
        if (h.inode < 0) {
            durable_ = cached_;
            pending_.clear();
        } else {
            inodes_[h.inode].durable = inodes_[h.inode].cached;
        }
        return 0;
    }
    int Close(int fd) override {
        if (!Answer()) return -1;
        handles_.erase(fd);
        return 0;
    }
    int Rename(const char* from, const char* to) override {
        if (!Answer()) return -1;
        const std::optional<std::string> a = NameOf(from), b = NameOf(to);
        if (!a || !b || !cached_.count(*a)) return Fail(ENOENT);
        const int inode = cached_[*a];
        cached_.erase(*a);
        cached_[*b] = inode;
        // A rename reaches the disk whole or not at all (the file system's journal).
        pending_.push_back([a = *a, b = *b, inode](std::map<std::string, int>& folder) {
            folder.erase(a);
            folder[b] = inode;
        });
        return 0;
    }
    int Unlink(const char* path) override {
        if (!Answer()) return -1;
        const std::optional<std::string> name = NameOf(path);
        if (!name || !cached_.erase(*name)) return Fail(ENOENT);
        pending_.push_back([n = *name](std::map<std::string, int>& folder) { folder.erase(n); });
        return 0;
    }

private:
    struct Inode {
        std::string cached;
        std::string durable;
    };
    struct Handle {
        int inode;  ///< -1: the folder
        size_t offset;
    };

    bool Answer() {
        if (callsLeft_ == 0) {
            errno = EIO;
            return false;
        }
        if (callsLeft_ > 0) --callsLeft_;
        ++calls_;
        return true;
    }
    int Fail(int error) {
        errno = error;
        return -1;
    }
    int Descriptor(Handle h) {
        handles_[nextFd_] = h;
        return nextFd_++;
    }
    static std::optional<std::string> NameOf(const char* path) {
        const fs::path p(path);
        if (p.parent_path() != kFolder) return std::nullopt;
        return p.filename().string();
    }

    std::vector<Inode> inodes_;
    std::map<std::string, int> cached_;
    std::map<std::string, int> durable_;
    std::vector<std::function<void(std::map<std::string, int>&)>> pending_;
    std::map<int, Handle> handles_;
    int nextFd_ = 3;
    int callsLeft_ = -1;
    int calls_ = 0;
};

using Writer = std::function<bool(const fs::path&, const std::string&, engine::FileCalls&)>;

struct Tally {
    int cutPoints = 0;
    int statesAfterCuts = 0;
    int damagedOrMissing = 0;
    int newAfterSuccess = 0;  ///< states after a write that reported success holding the new bytes
    int statesAfterSuccess = 0;
};

// Cuts the power after every number of calls the write makes, and looks at every state the
// disk may be found in afterwards.
Tally CutEverywhere(const Writer& write) {
    const std::string name = "notifications.json";
    const fs::path file = fs::path(PowerCutDisk::kFolder) / name;
    const std::string before = R"({"nextId": 4, "scheduled": [{"id": 3, "title": "Your Daily Reward is Ready!"}]})";
    std::string after = R"({"nextId": 9, "scheduled": [)";
    for (int id = 4; id < 9; ++id) {
        after += (id > 4 ? ", " : "") + std::string(R"({"id": )") + std::to_string(id) +
                 R"(, "title": "Daily Reward Available Again!", "fireTimeMs": 1738346709000})";
    }
    after += R"(], "permissions": {"android.permission.POST_NOTIFICATIONS": "granted"}})";

    PowerCutDisk whole(name, before);
    const bool saved = write(file, after, whole);
    const int calls = whole.Calls();

    Tally tally;
    for (int cut = 0; cut <= calls; ++cut) {
        PowerCutDisk disk(name, before);
        disk.CutAfter(cut);
        const bool reported = write(file, after, disk);
        ++tally.cutPoints;
        for (const std::optional<std::string>& state : disk.AfterPowerCut(name)) {
            ++tally.statesAfterCuts;
            if (!state || (*state != before && *state != after)) ++tally.damagedOrMissing;
            if (reported) {
                ++tally.statesAfterSuccess;
                if (state == after) ++tally.newAfterSuccess;
            }
        }
    }
    EXPECT_TRUE(saved) << "the write succeeds while the power stays on";
    return tally;
}

TEST(DataFilePowerCut, EveryCutLeavesTheOldOrTheNewFileAndASuccessIsOnTheDisk) {
    const Tally tally = CutEverywhere([](const fs::path& file, const std::string& bytes, engine::FileCalls& calls) {
        std::string error;
        return engine::WriteFileAtomically(file, bytes, error, calls);
    });
    std::cout << "[ figure ] power cuts at " << tally.cutPoints << " points of one write, " << tally.statesAfterCuts
              << " disk states after them, " << tally.damagedOrMissing << " with the file damaged or missing\n";
    EXPECT_GT(tally.cutPoints, 8) << "open, several writes, fsync, close, rename, the folder's open, fsync and close";
    EXPECT_EQ(tally.damagedOrMissing, 0);
    EXPECT_GT(tally.statesAfterSuccess, 0);
    EXPECT_EQ(tally.newAfterSuccess, tally.statesAfterSuccess) << "once it says saved, the new bytes survive any cut";
}

TEST(DataFilePowerCut, TheSameCutsFindTheDamageOfAWriteThatSkipsTheFlushes) {
    // The side files were written this way before: a temporary file renamed over the old one,
    // with neither its data nor the folder flushed. The disk may keep the rename and lose the
    // data, which is the "not valid JSON" file players found after a power cut.
    const Tally tally = CutEverywhere([](const fs::path& file, const std::string& bytes, engine::FileCalls& calls) {
        const std::string temp = file.string() + ".tmp";
        const int fd = calls.Open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) return false;
        for (size_t done = 0; done < bytes.size();) {
            const long n = calls.Write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        return calls.Close(fd) == 0 && calls.Rename(temp.c_str(), file.c_str()) == 0;
    });
    std::cout << "[ figure ] without the flushes: " << tally.cutPoints << " points, " << tally.statesAfterCuts
              << " disk states, " << tally.damagedOrMissing << " with the file damaged or missing\n";
    EXPECT_GT(tally.damagedOrMissing, 0);
    EXPECT_LT(tally.newAfterSuccess, tally.statesAfterSuccess);
}

TEST(DataFile, AWriteReplacesTheFileAndAFailedOneLeavesItAsItWas) {
    TempFolder temp;
    const fs::path file = temp.Path() / "consent.json";
    std::string error;
    ASSERT_TRUE(engine::WriteFileAtomically(file, "{\"status\": 2}\n", error)) << error;
    ASSERT_TRUE(engine::WriteFileAtomically(file, "{\"status\": 3}\n", error)) << error;
    EXPECT_EQ(ReadBytes(file), "{\"status\": 3}\n");
    EXPECT_FALSE(fs::exists(temp.Path() / "consent.json.tmp")) << "nothing left beside it";

    // A folder where the temporary file would go: the write fails and the record stays.
    fs::create_directory(temp.Path() / "consent.json.tmp");
    EXPECT_FALSE(engine::WriteFileAtomically(file, "{\"status\": 1}\n", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadBytes(file), "{\"status\": 3}\n");
}

}  // namespace
