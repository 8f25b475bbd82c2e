/*
 * Fills a table of number categories with their delays, their frequencies and the mean wait chance
 * alone would give, over a stretch of draws. Follow takes a stretch, skips it when it is the one
 * already asked for, and hands the counting to the background job; Show then turns the result into
 * one row per category. m_counted and m_hasCount remember the last stretch handed over, and a
 * stretch without draws empties the table.
 */
#include "ui/categories_page.h"

#include "methods/study_chance.h"
#include "stats/wheel_statistics.h"
#include "text/italian_format.h"
#include "ui/background_job.h"

#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <vector>

namespace {

const QStringList kHeaders = {QStringLiteral("Categoria"),      QStringLiteral("Ritardo"),
                              QStringLiteral("Massimo"),        QStringLiteral("Medio"),
                              QStringLiteral("Frequenza"),      QStringLiteral("Ultima uscita"),
                              QStringLiteral("Attesa per caso")};
const QString kNoWait = QStringLiteral("-");

// The chance that a wheel's draw brings the category out.
double DrawChance(const Category& category) {
    // A category of pairs is sized by its pairs, the others by their numbers: sum 90 has 44 pairs
    // (1+89 to 44+46), a cadenza 9 numbers.
    if (category.kind == CategoryKind::PairSum)
        return PairFamilyDrawChance(static_cast<int>(CategoryPairs(category).size()));
    return GroupDrawChance(static_cast<int>(CategoryNumbers(category).size()));
}

}  // namespace

CategoriesPage::CategoriesPage(QWidget* parent, BackgroundJob& job)
    : QWidget(parent), m_job(job), m_table(kHeaders) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        MakeStudyTable(*this, m_table, QStringLiteral("Categorie"), [](std::span<const int>) {}), 1);
    m_chance = new QLabel(this);
    m_chance->setAccessibleName(QStringLiteral("Attesa delle categorie"));
    m_chance->setWordWrap(true);
    m_chance->setText(QStringLiteral(
        "\"Medio\" conta le estrazioni da un'uscita alla successiva; \"Attesa per caso\" \u00e8 quella che "
        "il puro caso d\u00e0 a un gruppo di tanti "
        "numeri (9 per una cadenza, 10 per una decina o una figura, 8 per i gemelli; per gli ambi "
        "di somma 90 e 91 i loro 44 e 45 ambi): un ritardo lungo non rende pi\u00f9 probabile "
        "l'uscita alla prossima estrazione."));
    layout->addWidget(m_chance);
}

QString CategoriesPage::ChanceLine() const { return m_chance->text(); }

void CategoriesPage::Follow(const StudyStretch& stretch) {
    if (stretch.draws == nullptr || stretch.drawCount < 1) {
        m_table.SetRows({});
        // With the flag down, the same stretch is counted again when it comes back, since its rows
        // are gone.
        m_hasCount = false;
        return;
    }
    if (m_hasCount && stretch.SameCount(m_counted)) return;
    m_counted = stretch;
    // If Start returns false the flag stays down, and the next Follow with the same stretch tries
    // again. Both lambdas hold their own copy of the stretch, so a later Follow that overwrites
    // m_counted does not change theirs.
    m_hasCount = m_job.Start(
        QStringLiteral("Categorie"),
        [stretch](const LongWork&) {
            return ComputeCategoryStatistics(*stretch.draws, stretch.current, stretch.first);
        },
        [this, stretch](const CategoryStatistics& statistics) { Show(statistics, stretch); });
}

void CategoriesPage::Show(const CategoryStatistics& statistics, const StudyStretch& stretch) {
    const int wheels = stretch.wheel == kTutte ? kCityWheelCount : 1;
    std::vector<StudyTableModel::Row> rows;
    for (std::size_t c = 0; c < kCategories.size(); ++c) {
        // The index c picks both the figures and the category, so the statistics must keep the
        // order of kCategories.
        const SortFigures& figures = statistics.Of(c, stretch.wheel);
        // As "Medio", the draws from one appearance to the next.
        const double wait = MeanWait(DrawChance(kCategories[c]), wheels);
        StudyTableModel::Row row;
        // The cells stand in the order of kHeaders; a negative mean wait shows as the dash.
        row.cells = {
            QString::fromStdString(CategoryName(kCategories[c])),
            QString::number(figures.figures.delay),
            QString::number(figures.figures.longestDelay),
            figures.meanWaitTenths < 0 ? kNoWait
                                       : QString::fromStdString(ItalianTenths(figures.meanWaitTenths)),
            QString::number(figures.figures.frequency),
            QString::fromStdString(DrawDateText(LastAppearanceDate(*stretch.draws, figures.figures))),
            TenthsText(wait)};
        rows.push_back(std::move(row));
    }
    m_table.SetRows(std::move(rows));
}
