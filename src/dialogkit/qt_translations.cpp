/*
 * Lists the folders that may hold Qt's Italian catalogue and installs the first one that loads, so
 * the order of the list decides which copy wins.
 */
#include "dialogkit/qt_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace dk {

QStringList QtTranslationFolders(const QString& programFolder) {
    const QDir program(programFolder);
    return {program.filePath(QStringLiteral("translations")),
            QDir::cleanPath(program.filePath(QStringLiteral("../../share/quorvela/translations"))),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

bool InstallItalianQtTranslation(const QStringList& folders) {
    // Lives as long as the application, which owns it.
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : folders) {
        if (translator->load(QStringLiteral("qtbase_it"), folder))
            return QCoreApplication::installTranslator(translator);
    }
    // Nothing was loaded, so the translator is freed now instead of staying with the application
    // until exit.
    delete translator;
    return false;
}

}  // namespace dk
