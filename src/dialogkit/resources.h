#pragma once

#include <QIcon>

namespace dk {

// The program's pictures by resource id (icon 128, bitmap 131, ...), registered at start-up and
// looked up by the controls of a template that name them.
void RegisterResourceIcon(int id, const QIcon& icon);
QIcon ResourceIcon(int id);  // null icon when none was registered

}  // namespace dk
