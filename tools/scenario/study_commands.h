#pragma once

#include <QString>
#include <QStringList>

#include <string>

class CQuorvelaDlg;
class StatisticsWindow;

// The words of a "stats CODE ..." line past the wheel: posizione=P, spia=X, colpi=N, categorie,
// ritardi=X and dal=YEAR/NUMBER (dal= alone: from the archive's first draw).
struct StudyArguments {
    int position = 0;
    QString spia;
    int colpi = 0;
    bool categories = false;
    QString absences;
    bool stretch = false;
    QString fromYear;
    QString fromNumber;
};

bool ReadStudyArguments(const QStringList& words, StudyArguments& study, QString& error);

// Sets the stretch and shows the page the words name, "Numeri" when they name none, and waits for
// the window's counts to end.
bool ShowStudy(StatisticsWindow& window, const StudyArguments& study, QString& error);

// "stats-csv FILE" and "stats-pdf FILE": what "Salva CSV..." or "Salva PDF..." saves of the page
// shown, written to FILE.
enum class PageFile { Csv, Pdf };
bool SaveStatisticsPage(CQuorvelaDlg& dialog, const QString& file, PageFile kind, QString& error);

// The dump's members of the study shown: "spia", "categorie" or "ritardi", each with its leading
// comma; empty on the other pages.
std::string StudiesDump(const StatisticsWindow& window);
