/*
 * Keeps the slots in one vector that grows on demand, and compares two archives slot by slot over
 * the length of the earlier one.
 */
#include "archive/draw_archive.h"

#include <cassert>

namespace {
constexpr int kInitialSlots = 2;
}

DrawArchive::DrawArchive() : m_slots(kInitialSlots) {}

DrawRecord& DrawArchive::SlotForWriting(int index) {
    assert(index >= 0);
    // Growing can move every record, which invalidates references handed out before; index 5 on
    // two slots makes six.
    if (index >= SlotCount()) m_slots.resize(static_cast<std::size_t>(index) + 1);
    return m_slots[static_cast<std::size_t>(index)];
}

void DrawArchive::Reset() { m_slots.assign(kInitialSlots, DrawRecord{}); }

bool ExtendsArchive(const DrawArchive& now, const DrawArchive& before) {
    if (before.SlotCount() > now.SlotCount()) return false;
    for (int slot = 0; slot < before.SlotCount(); ++slot) {
        if (!(now[slot] == before[slot])) return false;
    }
    return true;
}
