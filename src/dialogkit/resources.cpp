/*
 * Keeps icons in one process-wide map built on first use; registering an id again replaces its
 * icon.
 */
#include "dialogkit/resources.h"

#include <map>

namespace dk {
namespace {

std::map<int, QIcon>& Registry() {
    static std::map<int, QIcon> icons;
    return icons;
}

}  // namespace

void RegisterResourceIcon(int id, const QIcon& icon) { Registry()[id] = icon; }

QIcon ResourceIcon(int id) {
    const auto found = Registry().find(id);
    return found == Registry().end() ? QIcon() : found->second;
}

}  // namespace dk
