#pragma once
// Instance ids to instances: the game looks its instances up by id many times a frame (a
// shadow its creature, a muzzle flash its gun), and a fight makes and ends a thousand
// instances a frame. An open-addressed table with linear probing; removal shifts the rest of
// a run back, so there are no tombstones to clean up.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

template <class T>
class IdTable {
public:
    // Ids are positive; 0 marks a free slot.
    void insert(int id, T* value) {
        if ((count_ + 1) * 2 > slots_.size()) grow();
        std::size_t i = home(id);
        while (slots_[i].id != 0) i = (i + 1) & mask_;
        slots_[i] = {id, value};
        ++count_;
    }

    T* find(int id) const {
        if (id <= 0 || count_ == 0) return nullptr;
        for (std::size_t i = home(id);; i = (i + 1) & mask_) {
            if (slots_[i].id == id) return slots_[i].value;
            if (slots_[i].id == 0) return nullptr;
        }
    }

    void erase(int id) {
        if (id <= 0 || count_ == 0) return;
        std::size_t i = home(id);
        while (slots_[i].id != id) {
            if (slots_[i].id == 0) return;
            i = (i + 1) & mask_;
        }
        // Move back every later entry of the run that may sit at or after the freed slot.
        for (std::size_t j = (i + 1) & mask_; slots_[j].id != 0; j = (j + 1) & mask_) {
            const std::size_t h = home(slots_[j].id);
            // The entry at j may move to i only if its home is not in (i, j] going round.
            const bool stays = i <= j ? (i < h && h <= j) : (i < h || h <= j);
            if (stays) continue;
            slots_[i] = slots_[j];
            i = j;
        }
        slots_[i] = {};
        --count_;
    }

    void clear() {
        if (count_ == 0) return;
        for (Slot& s : slots_) s = {};
        count_ = 0;
    }

    std::size_t size() const { return count_; }

private:
    struct Slot {
        int id = 0;
        T* value = nullptr;
    };
    std::size_t home(int id) const {
        // Fibonacci hashing spreads the consecutive ids over the table's top bits.
        return static_cast<std::size_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) *
                                         0x9E3779B97F4A7C15ULL) >>
                                        shift_);
    }
    void grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        const std::size_t capacity = old.empty() ? 64 : old.size() * 2;
        slots_.assign(capacity, Slot{});
        mask_ = capacity - 1;
        shift_ = 64;
        for (std::size_t c = capacity; c > 1; c >>= 1) --shift_;
        count_ = 0;
        for (const Slot& s : old)
            if (s.id != 0) insert(s.id, s.value);
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    int shift_ = 64;
    std::size_t count_ = 0;
};

}  // namespace platform
