// Fuzz entry point for the store loader: any bytes in the store file open, play on and save.
//
// Built by the fuzzing setup, not by the regular build; from the repository root, e.g.
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I. -o fuzz_store_loader
//       tests/fuzz/fuzz_store_loader.cpp engine/store/src/*.cpp -lsqlite3 -lspdlog -lfmt
// A saved store file makes a good seed: the fuzzer rarely finds SQLite's format from scratch.
#include <spdlog/spdlog.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/store/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

// One scratch folder per fuzzing process, emptied after every input so files moved aside do
// not pile up, and removed at exit. In memory when the machine has a memory file system: every
// Save syncs, and a real disk would cut the runs per second tenfold.
const fs::path& ScratchFolder() {
    static const fs::path folder = [] {
        spdlog::set_level(spdlog::level::off);
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "sizzle-fuzz-store-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        return fs::path(pattern);
    }();
    static const bool removeAtExit = std::atexit([] {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }) == 0;
    (void)removeAtExit;
    return folder;
}

void Empty(const fs::path& folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& folder = ScratchFolder();
    const fs::path file = folder / "player.db";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    int coins = 0;
    {
        engine::SettingsStore store(file);
        coins = store.GetInt("PlayerCoins") == 7 ? 8 : 7;
        (void)store.GetFloat("CameraSize");
        (void)store.GetString("LastClaimTime", "None");
        (void)store.HasKey("Foods");
        for (const engine::SettingsStore::Entry& entry : store.All()) {
            (void)store.GetString(entry.key);
        }
        store.SetInt("PlayerCoins", coins);
        // A file that is not a usable store is moved aside, so the Save always has a place.
        if (!store.Save()) std::abort();
    }
    // And what was saved is what the next launch reads.
    if (engine::SettingsStore(file).GetInt("PlayerCoins") != coins) std::abort();
    Empty(folder);
    return 0;
}
