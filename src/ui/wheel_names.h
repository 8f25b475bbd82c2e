#pragma once

#include <QString>

// A wheel as the windows name it in full: "Bari" for wheel 0 of the archive, "Tutte" for kTutte.
QString WheelName(int wheel);
