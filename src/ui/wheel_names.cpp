/*
 * Turns a wheel's number into its display name; kTutte is answered before the lookup, and any
 * other value must index kWheelCaptions.
 */
#include "ui/wheel_names.h"

#include "archive/wheel.h"
#include "stats/wheel_statistics.h"

#include <string_view>

// "BARI" -> "Bari".
QString WheelName(int wheel) {
    if (wheel == kTutte) return QStringLiteral("Tutte");
    const std::string_view caption = kWheelCaptions[static_cast<std::size_t>(wheel)];
    const QString upper = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
    return upper.left(1) + upper.mid(1).toLower();
}
