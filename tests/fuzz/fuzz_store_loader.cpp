// Fuzz target for the store loader: a store file (and the journal a crash left beside it) the fuzzer has patched.
//
// Input: a store database file, optionally followed by the rollback journal a crash left
// beside it. The journal starts at the first page boundary (of the page size the file's header
// gives) that holds a journal's magic; without one the whole input is the file. The seeds in
// corpus/fuzz_store_loader are real store files, and the mutator below mostly changes bytes
// inside one page (or the journal) and keeps the size, so inputs stay database-shaped and
// reach SQLite's page, record and journal reading and the store's own checks instead of
// stopping at the header.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzScratch.h"
#include "engine/store/SettingsStore.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMagic("SQLite format 3\0", 16);

uint32_t BigEndian(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

// The page size the header gives, or 0 when it gives none that SQLite would take.
size_t PageSize(const uint8_t* data, size_t size) {
    if (size < 100 || std::memcmp(data, kMagic.data(), kMagic.size()) != 0) return 0;
    const uint32_t raw = BigEndian(data + 16, 2);
    const size_t page = raw == 1 ? 65536 : raw;
    return page >= 512 && (page & (page - 1)) == 0 ? page : 0;
}

// A journal's first bytes; SQLite plays back only a journal that starts with them.
constexpr std::string_view kJournalMagic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);

// The length of the database part of an input: the rest is the journal.
size_t DatabaseLength(const uint8_t* data, size_t size) {
    const size_t page = PageSize(data, size);
    if (page == 0) return size;
    for (size_t at = page; at + kJournalMagic.size() <= size; at += page) {
        if (std::memcmp(data + at, kJournalMagic.data(), kJournalMagic.size()) == 0) return at;
    }
    return size;
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    std::minstd_rand rng(seed);
    const size_t page = PageSize(data, size);
    // Now and then, and always without a usable header, the fuzzer's own mutations on the
    // whole input: they change sizes, join pages, drop the journal...
    if (page == 0 || rng() % 8 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    // Otherwise a small patch inside one page (or the journal), the size kept.
    const size_t length = DatabaseLength(data, size);
    const size_t pages = (length + page - 1) / page + (size > length ? 1 : 0);
    const size_t index = rng() % pages;
    const size_t start = index * page < length ? index * page : length;
    const size_t end = index * page < length ? std::min(start + page, length) : size;
    // The magics stay, or nearly every input would be "not a database" or have no journal.
    size_t from = start;
    if (start == 0) from = kMagic.size();
    if (start == length) from = start + kJournalMagic.size();
    if (end <= from) return LLVMFuzzerMutate(data, size, maxSize);
    const size_t span = std::min<size_t>(end - from, 1 + rng() % 64);
    const size_t at = from + rng() % (end - from - span + 1);
    std::vector<uint8_t> patch(data + at, data + at + span);
    const size_t changed = LLVMFuzzerMutate(patch.data(), patch.size(), patch.size());
    std::memcpy(data + at, patch.data(), changed);
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path file = fuzzing::ScratchFolder() / "store.db";
    const fs::path journal = file.string() + "-journal";
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const size_t length = DatabaseLength(data, size);
    fuzzing::WriteFile(file, bytes.substr(0, length));
    if (size > length) fuzzing::WriteFile(journal, bytes.substr(length));

    int coins = 0;
    {
        engine::SettingsStore store(file, {"PlayerCoins"});
        if (!store.SaveProblem().empty()) {
            // Could not read it and not damage: it must not be written over.
            store.SetInt("PlayerCoins", 5);
            if (store.Save()) std::abort();
            fuzzing::EmptyScratchFolder();
            return 0;
        }
        coins = store.GetInt("PlayerCoins") == 7 ? 8 : 7;
        (void)store.GetFloat("CameraSize");
        (void)store.GetString("LastClaimTime", "None");
        (void)store.HasKey("Foods");
        for (const engine::SettingsStore::Entry& entry : store.All()) (void)store.GetString(entry.key);
        store.SetInt("PlayerCoins", coins);
        store.SetString("LastClaimTime", "2026-12-30T09:15:00.0000000+01:00");
        store.DeleteKey("Foods");
        // A file that is not a usable store is moved aside, so the Save always has a place.
        if (!store.Save()) std::abort();
    }
    // And what was saved is what the next launch reads.
    {
        const engine::SettingsStore again(file, {"PlayerCoins"});
        if (again.GetInt("PlayerCoins") != coins || again.HasKey("Foods") ||
            again.GetString("LastClaimTime") != "2026-12-30T09:15:00.0000000+01:00") {
            std::abort();
        }
    }
    fuzzing::EmptyScratchFolder();
    return 0;
}
