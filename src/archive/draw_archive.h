#pragma once

#include "archive/draw_record.h"

#include <cassert>
#include <vector>

// The draws of the history by index: slot k holds draw k, slot 0 only lines that come before the
// first draw. Slots 0 and 1 always exist (an empty history shows slot 1 with its defaults); the
// archive grows with the history instead of stopping at a fixed number of slots.
class DrawArchive {
public:
    DrawArchive();

    int SlotCount() const { return static_cast<int>(m_slots.size()); }
    bool HasSlot(int index) const { return index >= 0 && index < SlotCount(); }

    // Read access to an existing slot; the index must satisfy HasSlot. Inline: every walk over the
    // history asks for each draw.
    const DrawRecord& operator[](int index) const {
        assert(HasSlot(index));
        return m_slots[static_cast<std::size_t>(index)];
    }

    // Write access for the reader: slots up to index are created with their defaults.
    DrawRecord& SlotForWriting(int index);

    // Back to two default slots.
    void Reset();

    // Room for `slots` slots, so that loading a history of known size does not grow step by step.
    void Reserve(int slotCount) { m_slots.reserve(static_cast<std::size_t>(slotCount)); }

    // Gives back the spare room left by growing, once loading is over.
    void ShrinkToFit() { m_slots.shrink_to_fit(); }

    std::size_t CapacityBytes() const { return m_slots.capacity() * sizeof(DrawRecord); }

private:
    std::vector<DrawRecord> m_slots;
};

// Whether `now` holds every draw of `before` as it was, in its slot, with perhaps more after: what
// was counted over `before` still holds over `now`, as after an update that only added draws.
bool ExtendsArchive(const DrawArchive& now, const DrawArchive& before);
