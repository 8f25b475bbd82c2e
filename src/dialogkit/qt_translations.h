#pragma once

#include <QString>
#include <QStringList>

namespace dk {

// The folders where a program in `programFolder` looks for Qt's Italian translation, in order:
// its own translations/ (portable folder, Windows), the architecture-independent data of an
// installed program (/usr/lib/quorvela ships them in /usr/share/quorvela/translations), Qt's own.
QStringList QtTranslationFolders(const QString& programFolder);

// The program speaks Italian only: Qt's own texts (file dialogs, the edit menus, the standard
// buttons) are put in Italian whatever the system's language, from the first of `folders` that
// holds qtbase_it.qm. False when none does.
bool InstallItalianQtTranslation(const QStringList& folders);

}  // namespace dk
