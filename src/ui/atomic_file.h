#pragma once

#include <QByteArray>
#include <QString>

// Writes the bytes to `path` through a temporary file beside it, which takes the name only once it
// is complete: the file is either written whole or left as it was, and no part of it is left
// behind. On failure returns false with the reason in `reason`.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString& reason);
