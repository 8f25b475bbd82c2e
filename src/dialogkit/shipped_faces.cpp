/*
 * Registers the OTF and TTF files of the fonts folder in name order; a missing folder yields an
 * empty list.
 */
#include "dialogkit/shipped_faces.h"

#include <QDir>
#include <QFontDatabase>

namespace dk {

QStringList RegisterShippedFaces(const QString& programFolder) {
    const QDir fonts(QDir(programFolder).filePath(QStringLiteral("fonts")));
    QStringList families;
    for (const QString& name :
         fonts.entryList({QStringLiteral("*.otf"), QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(name));
        if (id < 0) continue;
        for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
            // Several files, such as regular and bold, can report the same family, which is listed
            // once.
            if (!families.contains(family)) families << family;
        }
    }
    return families;
}

}  // namespace dk
