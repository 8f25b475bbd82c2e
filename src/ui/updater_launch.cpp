#include "ui/updater_launch.h"

#include <QDir>
#include <QProcess>
#include <QStringList>

namespace {
#ifdef Q_OS_WIN
constexpr char16_t kUpdaterRelativePath[] = u"bin/Caricavo.exe";
#else
constexpr char16_t kUpdaterRelativePath[] = u"bin/Caricavo";
#endif
}  // namespace

QString UpdaterPathUnder(const QString& exeDir) {
    return QDir::toNativeSeparators(exeDir + QLatin1Char('/') + QString::fromUtf16(kUpdaterRelativePath));
}

bool StartDetached(const QString& path) { return QProcess::startDetached(path, QStringList{}); }
