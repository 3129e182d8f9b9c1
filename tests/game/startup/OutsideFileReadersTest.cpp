// Every reader of a file the game did not write refuses folders, pipes, endless and broken files with one warning.
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/OutsideFile.h"
#include "game/Art/VoiceLines.h"
#include "platform/ads/AdsSimSettings.h"
#include "platform/analytics/RemoteConfig.h"
#include "platform/common/MainThreadQueue.h"
#include "platform/notifications/LocalNotifications.h"
#include "support/GameFixture.h"

namespace {

namespace fs = std::filesystem;

/// Puts something at `file` in place of the file the game expects.
struct Intruder {
    const char* name;
    /// `key`: a key the reader looks at, for content that is wrong in its place.
    std::function<void(const fs::path& file, const std::string& key)> make;
};

// The temporary stream closes at the end of the statement, so all the bytes are in the file before
// a reader opens it.
void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A list nested so deep that anything printing or copying it by recursion overflows the stack.
std::string DeepList(const std::string& key) {
    // The brackets balance, so the text is valid JSON and only its depth is wrong. With the key
    // "seed" it reads {"seed": [[[...]]]}.
    const size_t depth = 200'000;
    return "{\"" + key + "\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// Each entry expects nothing at the path yet. A plain open of the pipe would wait for a writer,
// and the two devices never reach an end, so a reader must neither block nor read without a bound.
// The oversized file is spaces followed by valid JSON, which leaves its size as the only ground
// for refusal.
const Intruder kIntruders[] = {
    {"a folder", [](const fs::path& f, const std::string&) { fs::create_directories(f / "inside"); }},
    {"a named pipe nobody writes to", [](const fs::path& f, const std::string&) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }},
    {"a link to /dev/zero", [](const fs::path& f, const std::string&) { fs::create_symlink("/dev/zero", f); }},
    {"a link to /dev/urandom", [](const fs::path& f, const std::string&) { fs::create_symlink("/dev/urandom", f); }},
    {"a file past the size limit", [](const fs::path& f, const std::string&) { Write(f, std::string(engine::kSettingsFileMaxBytes + 1, ' ') + "{}"); }},
    {"not JSON", [](const fs::path& f, const std::string&) { Write(f, "{\"bannerDisplay\": \"tru"); }},
    {"invalid UTF-8", [](const fs::path& f, const std::string&) { Write(f, "{\"consentForm\": \"\xff\xfe\"}"); }},
    {"a value nested 200000 deep", [](const fs::path& f, const std::string& key) { Write(f, DeepList(key)); }},
};

/// One reader of outside data: reads `file` and says whether it fell back to its defaults.
struct Reader {
    const char* name;
    const char* key;  ///< a key it reads
    std::function<bool(const fs::path& file)> readsAsDefaults;
};

// Each reader is built inside its function, so nothing it remembers reaches the next case.
const Reader kReaders[] = {
    {"ad simulator settings", "seed",
     [](const fs::path& f) {
         const platform::AdsSimSettings s = platform::AdsSimSettings::LoadFile(f);
         // Compared with a default-constructed object rather than with literals, so the test still
         // holds if a default changes.
         const platform::AdsSimSettings defaults;
         return s.seed == defaults.seed && s.fillRate == defaults.fillRate &&
                s.consentForm == defaults.consentForm && s.offlinePeriods.empty();
     }},
    {"remote configuration", "bannerDisplay",
     [](const fs::path& f) {
         // Declared before the object that uses it, so it is destroyed after it.
         platform::MainThreadQueue queue;
         platform::RemoteConfigSettings settings;
         settings.file = f;
         settings.deliveryDelaySeconds = 0;
         platform::RemoteConfig config(queue, [] { return true; }, settings);
         config.Fetch();
         // The fetched values arrive through the queue, so it has to be pumped before they are
         // asked for.
         queue.Pump(1);
         // Getting the caller's own fallback back means that no value was taken from the file.
         return config.GetString("bannerDisplay", "fallback") == "fallback" &&
                config.GetString("seed", "fallback") == "fallback";
     }},
    {"notification state", "scheduled",
     [](const fs::path& f) {
         platform::MainThreadQueue queue;
         platform::NotificationSettings settings;
         settings.stateFile = f;
         platform::LocalNotifications notifications(queue, settings);
         // No load call is needed; constructing the object and asking for its lists is enough to
         // have the state file read.
         return notifications.Scheduled().empty() && notifications.Delivered().empty();
     }},
    {"voice line", "data", [](const fs::path& f) { return sizzle::ReadWav(f, "VoiceForBurgerSound") == nullptr; }},
};

TEST(OutsideFileReaders, AnythingButAUsableFileGivesTheDefaultsAndOneWarning) {
    // Four readers and eight intruders make 32 pairs.
    for (const Reader& reader : kReaders) {
        for (const Intruder& intruder : kIntruders) {
            SCOPED_TRACE(std::string(reader.name) + " from " + intruder.name);
            // A new folder for each pair: a pipe or directory left at the path would make the next
            // intruder fail to be created.
            testing_support::TempDir dir;
            const fs::path file = dir.path() / "outside-file";
            intruder.make(file, reader.key);
            // Starts after the intruder is in place, so it counts only what the reader logs.
            engine::LogCapture log;
            // Starts as false so that a reader that throws fails the next check too.
            bool defaults = false;
            EXPECT_NO_THROW(defaults = reader.readsAsDefaults(file));
            EXPECT_TRUE(defaults);
            // Exactly one: a silent fallback fails as surely as a repeated complaint.
            EXPECT_EQ(log.Count(file.string()), 1) << "one line names the file";
            EXPECT_TRUE(log.Has(file.string(), spdlog::level::warn)) << "and it is a warning";
        }
    }
}

TEST(OutsideFileReaders, AFileOfExactlyTheLimitIsReadAndOneByteMoreIsNot) {
    testing_support::TempDir dir;
    const fs::path file = dir.path() / "settings.json";
    // The two braces count towards the size: 2 + (limit - 2) is the limit itself, and the second
    // file below comes to limit + 1.
    Write(file, "{}" + std::string(engine::kSettingsFileMaxBytes - 2, ' '));
    engine::OutsideFile read = engine::ReadOutsideFile(file, engine::kSettingsFileMaxBytes);
    EXPECT_EQ(read.status, engine::OutsideFile::Status::Read);
    EXPECT_EQ(read.bytes.size(), engine::kSettingsFileMaxBytes);
    Write(file, "{}" + std::string(engine::kSettingsFileMaxBytes - 1, ' '));
    read = engine::ReadOutsideFile(file, engine::kSettingsFileMaxBytes);
    EXPECT_EQ(read.status, engine::OutsideFile::Status::Refused);
    // A refused file hands over nothing, not even the part that would have fitted.
    EXPECT_TRUE(read.bytes.empty());
    // Absent is a different status from refused, so a caller can tell a file that was never there
    // from a bad one.
    EXPECT_EQ(engine::ReadOutsideFile(dir.path() / "absent.json", 10).status, engine::OutsideFile::Status::Missing);
}

}  // namespace
