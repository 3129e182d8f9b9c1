// Stores physics records under generation-checked 32-bit handles, so a stale handle never reaches a
// reused slot.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

/// Handle layout: the low 20 bits hold slot + 1 (so 0 is never a handle), the high 12
/// bits the slot's generation, which changes on every removal. A handle read back after
/// its record was removed finds a different generation and is rejected; a generation
/// only comes round again after 4096 reuses of the same slot.
template <typename T>
class SlotPool {
  public:
    static constexpr uint32_t kSlotBits = 20;
    static constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1;
    static constexpr uint32_t kMaxSlots = kSlotMask - 1;

    /// Stores `value`; returns its handle, or 0 when the pool is full.
    uint32_t Add(T value) {
        uint32_t slot;
        if (!freeSlots.empty()) {
            slot = freeSlots.back();
            freeSlots.pop_back();
        } else {
            if (entries.size() >= kMaxSlots) return 0;
            slot = static_cast<uint32_t>(entries.size());
            entries.push_back({});
        }
        Entry& e = entries[slot];
        e.value = std::move(value);
        e.alive = true;
        return MakeHandle(slot, e.generation);
    }

    /// The record of a live handle, or nullptr. The pointer is valid until the next Add.
    T* Get(uint32_t handle) {
        const uint32_t slot = (handle & kSlotMask) - 1;
        if (handle == 0 || slot >= entries.size()) return nullptr;
        Entry& e = entries[slot];
        if (!e.alive || MakeHandle(slot, e.generation) != handle) return nullptr;
        return &e.value;
    }
    const T* Get(uint32_t handle) const { return const_cast<SlotPool*>(this)->Get(handle); }

    /// Drops the record; false when the handle was not live.
    bool Remove(uint32_t handle) {
        if (Get(handle) == nullptr) return false;
        const uint32_t slot = (handle & kSlotMask) - 1;
        Entry& e = entries[slot];
        e.value = T{};
        e.alive = false;
        e.generation = (e.generation + 1) & ((1u << (32 - kSlotBits)) - 1);
        freeSlots.push_back(slot);
        return true;
    }

    /// Calls fn(handle, record) for every live record in slot order.
    template <typename Fn>
    void ForEach(Fn&& fn) {
        for (uint32_t slot = 0; slot < entries.size(); ++slot) {
            Entry& e = entries[slot];
            if (e.alive) fn(MakeHandle(slot, e.generation), e.value);
        }
    }

  private:
    struct Entry {
        T value{};
        uint32_t generation = 0;
        bool alive = false;
    };

    static uint32_t MakeHandle(uint32_t slot, uint32_t generation) {
        return (generation << kSlotBits) | (slot + 1);
    }

    std::vector<Entry> entries;
    std::vector<uint32_t> freeSlots;
};

}  // namespace engine
