/*
 * Builds the updater's path with the platform's suffix and separators, and starts a program that
 * outlives this one, without waiting for it.
 */
#include "ui/updater_launch.h"

#include "platform/executable_path.h"

#include <QDir>
#include <QProcess>
#include <QStringList>

QString UpdaterPathUnder(const QString& exeDir) {
    const QString updater = QStringLiteral("bin/Caricavo") + QString::fromUtf8(kExecutableSuffix);
    return QDir::toNativeSeparators(exeDir + QLatin1Char('/') + updater);
}

bool StartDetached(const QString& path) { return QProcess::startDetached(path, QStringList{}); }
