/*
 * Studies what comes out in the colpi after a spia of one or two numbers, ranking numbers and ambi
 * by presenze beside what chance alone would give. An edit in a field counts nothing by itself: it
 * calls the request callback, and counting starts when Follow hands in a stretch of draws. Recount
 * then reads the fields, skips a count already made and gives the work to the job, which passes
 * the figures to Show. Input that cannot be counted goes to Clear, which empties the page and
 * forgets the last count.
 */
#include "ui/spia_page.h"

#include "bets/typed_list.h"
#include "dialogkit/controls.h"
#include "methods/study_chance.h"
#include "stats/wheel_statistics.h"
#include "text/italian_format.h"
#include "ui/background_job.h"
#include "ui/message_label.h"
#include "ui/study_page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// The excess a player looks at, and how many numbers chance alone puts that far up.
constexpr std::array<int, 2> kThresholds = {2, 3};

// The titles stand in the order in which PresenceRow fills the cells, here and for the ambi; a
// column moved in one place must move in the other.
const QStringList kNumberHeaders = {QStringLiteral("Numero"), QStringLiteral("Presenze"),
                                    QStringLiteral("Quota"), QStringLiteral("Attese"),
                                    QStringLiteral("Scarto")};
const QStringList kAmboHeaders = {QStringLiteral("Ambo"), QStringLiteral("Presenze"), QStringLiteral("Quota"),
                                  QStringLiteral("Attese"), QStringLiteral("Scarto")};

// How many wheels each colpo gives the figure a chance on, as PresenceChance takes it.
int WheelsOf(int wheel) { return wheel == kTutte ? kCityWheelCount : 1; }

// One row: the figure's name, its presenze, their share of the events, what chance gives, the excess.
StudyTableModel::Row PresenceRow(QString name, std::int32_t presenze, std::int32_t events, double p) {
    StudyTableModel::Row row;
    // Quota is the observed share of the events, while Attese and Scarto both come from p, so p
    // must be the chance of the same kind of figure: pNumber for a number, pAmbo for a pair.
    row.cells = {std::move(name), QString::number(presenze),
                 QString::fromStdString(ItalianPercent(PartsPerMillionOf(presenze, events), 1)),
                 TenthsText(ExpectedCount(events, p)),
                 SignedTenthsText(ExcessInDeviations(presenze, events, p))};
    return row;
}

// Most presenze first, ties in the order of the numbers.
template <class Presenze>
std::vector<int> ByPresenze(const Presenze& presenze) {
    // Sorts positions rather than counts, so that each row can still tell which number or pair it
    // stands for. Presenze of 3, 5, 5 give the order 1, 2, 0: the stable sort keeps the equal ones
    // as they were.
    std::vector<int> order(presenze.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return presenze[static_cast<std::size_t>(a)] > presenze[static_cast<std::size_t>(b)];
    });
    return order;
}

}  // namespace

SpiaPage::SpiaPage(QWidget* parent, BackgroundJob& job, PickNumbers pick, std::function<void()> request)
    : QWidget(parent),
      m_job(job),
      m_request(std::move(request)),
      m_numbers(kNumberHeaders),
      m_ambi(kAmboHeaders) {
    auto* layout = new QVBoxLayout(this);
    auto* settings = new QHBoxLayout;
    m_spia = new QLineEdit(this);
    m_spia->setAccessibleName(QStringLiteral("Spia"));
    m_spia->setPlaceholderText(QStringLiteral("un numero, o due per un ambo"));
    m_position = new QComboBox(this);
    m_position->setAccessibleName(QStringLiteral("Posizione della spia"));
    // The index in this list is the position itself: 0 for anywhere, then 1 to kPositionCount.
    // ReadSetting passes it on as it is, so an item put in between would shift the meaning of
    // those after it.
    m_position->addItem(QStringLiteral("in qualsiasi posizione"));
    for (int position = 1; position <= kPositionCount; ++position)
        m_position->addItem(QStringLiteral("%1\u00b0 estratto").arg(position));
    m_colpi = new QSpinBox(this);
    m_colpi->setAccessibleName(QStringLiteral("Colpi"));
    // The range comes before the value, because setValue clamps to the range in force.
    m_colpi->setRange(kSpiaFewestColpi, kSpiaMostColpi);
    m_colpi->setValue(kSpiaDefaultColpi);
    // The box's own field is what a screen reader lands in.
    if (auto* field = m_colpi->findChild<QLineEdit*>())
        field->setAccessibleName(QStringLiteral("Colpi dopo la spia"));
    settings->addWidget(BuddyCaption(QStringLiteral("&Spia:"), m_spia));
    settings->addWidget(m_spia, 1);
    settings->addWidget(BuddyCaption(QStringLiteral("Posi&zione:"), m_position));
    settings->addWidget(m_position);
    settings->addWidget(BuddyCaption(QStringLiteral("Colp&i dopo:"), m_colpi));
    settings->addWidget(m_colpi);
    layout->addLayout(settings);
    m_message = MakeMessageLabel(this, QStringLiteral("Messaggio della spia"), 1);
    layout->addWidget(m_message);

    auto* summary = new QHBoxLayout;
    m_events = new QLabel(this);
    m_events->setAccessibleName(QStringLiteral("Eventi"));
    m_inCorso = new QLabel(this);
    m_inCorso->setAccessibleName(QStringLiteral("In corso"));
    summary->addWidget(new QLabel(QStringLiteral("Uscite della spia contate:")));
    summary->addWidget(m_events);
    summary->addWidget(new QLabel(QStringLiteral("  ancora in corso:")));
    summary->addWidget(m_inCorso);
    summary->addStretch();
    layout->addLayout(summary);

    auto* tables = new QHBoxLayout;
    tables->addWidget(MakeStudyTable(*this, m_numbers, QStringLiteral("Numeri dopo la spia"), pick), 1);
    tables->addWidget(MakeStudyTable(*this, m_ambi, QStringLiteral("Ambi dopo la spia"), pick), 1);
    layout->addLayout(tables, 1);
    m_chance = new QLabel(this);
    m_chance->setAccessibleName(QStringLiteral("Attesa della spia"));
    m_chance->setWordWrap(true);
    layout->addWidget(m_chance);

    // Connected last, so that filling the list and setting the first value above do not send
    // requests while the page is being built.
    connect(m_spia, &QLineEdit::textChanged, this, [this] { m_request(); });
    connect(m_position, &QComboBox::currentIndexChanged, this, [this] { m_request(); });
    connect(m_colpi, &QSpinBox::valueChanged, this, [this] { m_request(); });
}

// Read back from the labels, so the counts have the grouping seen on the page and are blank after
// Clear.
QString SpiaPage::Summary() const {
    return QStringLiteral("Uscite della spia contate: %1; ancora in corso: %2")
        .arg(m_events->text(), m_inCorso->text());
}

QString SpiaPage::ChanceLine() const { return m_chance->text(); }

void SpiaPage::Follow(const StudyStretch& stretch) {
    m_stretch = stretch;
    Recount();
}

// Fills the setting from the fields and the stretch. On false the page has been cleared with a
// message and the setting is left untouched.
bool SpiaPage::ReadSetting(SpiaSetting& setting) {
    const BetNumbers typed = ReadTypedNumbers(m_spia->text().toStdString());
    const std::vector<int>& numbers = typed.numbers;
    // A position applies to one number only. The box is disabled for two but keeps its choice,
    // which counts again when one number is left.
    m_position->setEnabled(numbers.size() < 2);
    if (numbers.empty() || numbers.size() > 2) {
        Clear(numbers.empty()
                  ? QStringLiteral("Scrivi la spia: un numero, o due per un ambo.")
                  : QStringLiteral("La spia \u00e8 un numero o un ambo: al pi\u00f9 due numeri."));
        return false;
    }
    // Set before Recount compares settings, so the note on left out input follows the text even
    // when the numbers, and so the count, stay the same.
    m_message->setText(dk::FromUtf8(LeftOutNote(typed.leftOut)));
    setting.wheel = m_stretch.wheel;
    setting.number = numbers[0];
    // A partner of 0 means a single number. With the box at 3, typing one number gives partner 0
    // and position 3; typing two gives the second as partner and position 0.
    setting.partner = numbers.size() == 2 ? numbers[1] : 0;
    setting.position = numbers.size() == 2 ? 0 : m_position->currentIndex();
    setting.colpi = m_colpi->value();
    setting.first = m_stretch.first;
    return true;
}

void SpiaPage::Clear(const QString& message) {
    m_message->setText(message);
    m_events->clear();
    m_inCorso->clear();
    m_chance->clear();
    m_numbers.SetRows({});
    m_ambi.SetRows({});
    // With the tables empty, the same spia typed again must be counted again, although it equals
    // m_countedSetting.
    m_counted = false;
}

void SpiaPage::Recount() {
    if (m_stretch.draws == nullptr || m_stretch.drawCount < 1) {
        Clear(QStringLiteral("Nessuna estrazione in archivio."));
        return;
    }
    SpiaSetting setting;
    if (!ReadSetting(setting)) return;
    // Compares every field that ReadSetting fills; a field added there must be added here, or a
    // change in it would leave the old figures on show.
    const auto same = [](const SpiaSetting& a, const SpiaSetting& b) {
        return a.wheel == b.wheel && a.number == b.number && a.partner == b.partner &&
               a.position == b.position && a.colpi == b.colpi && a.first == b.first;
    };
    if (m_counted && m_stretch.SameCount(m_countedStretch) && same(setting, m_countedSetting)) return;
    m_countedStretch = m_stretch;
    m_countedSetting = setting;
    // The work takes its own copies: the shared pointer keeps the archive alive while it is
    // counted, even if Follow replaces m_stretch meanwhile.
    const std::shared_ptr<const DrawArchive> draws = m_stretch.draws;
    const int current = m_stretch.current;
    // Keeps what Start returns: after a false, the next Recount with the same setting tries again
    // instead of stopping at the test above.
    m_counted = m_job.Start(
        QStringLiteral("Spia"),
        [draws, current, setting](const LongWork& work) {
            return ComputeSpia(*draws, current, setting, work);
        },
        [this, setting](const SpiaFigures& figures) { Show(figures, setting); });
}

// Works from the setting the figures were counted with, not from the fields, which may have
// changed since the count began.
void SpiaPage::Show(const SpiaFigures& figures, const SpiaSetting& setting) {
    const int wheels = WheelsOf(setting.wheel);
    const double pNumber = PresenceChance(setting.colpi, wheels, false);
    const double pAmbo = PresenceChance(setting.colpi, wheels, true);
    m_events->setText(QString::fromStdString(GroupedCount(figures.events)));
    m_inCorso->setText(QString::fromStdString(GroupedCount(figures.inCorso)));

    std::vector<StudyTableModel::Row> numbers;
    std::array<int, kThresholds.size()> above{};
    for (const int at : ByPresenze(figures.numbers)) {
        // The figures are indexed from 0, so the first place belongs to kLowestNumber.
        const int n = at + kLowestNumber;
        const std::int32_t presenze = figures.numbers[static_cast<std::size_t>(at)];
        StudyTableModel::Row row = PresenceRow(QString::number(n), presenze, figures.events, pNumber);
        row.numbers = {n, 0};
        row.picked = 1;
        numbers.push_back(std::move(row));
        const double excess = ExcessInDeviations(presenze, figures.events, pNumber);
        // Each threshold is counted on its own: an excess of 3.2 adds to both counts, one of 2.5
        // only to the first.
        for (std::size_t t = 0; t < kThresholds.size(); ++t) above[t] += excess >= kThresholds[t] ? 1 : 0;
    }
    m_numbers.SetRows(std::move(numbers));
    // Counted over all the pairs, apart from the rows, whose loop stops early. The chance line
    // gives the ambi one threshold, the higher.
    int ambiAbove = 0;
    for (const std::int32_t presenze : figures.pairs)
        ambiAbove += ExcessInDeviations(presenze, figures.events, pAmbo) >= kThresholds[1] ? 1 : 0;

    std::vector<StudyTableModel::Row> ambi;
    for (const int at : ByPresenze(figures.pairs)) {
        const std::int32_t presenze = figures.pairs[static_cast<std::size_t>(at)];
        // The order is falling, so after the first zero there are only zeros: presenze of 4, 1, 0,
        // 0 give two rows. When all are zero the first pair is still listed, so the table is not
        // empty.
        if (presenze == 0 && !ambi.empty()) break;
        const auto [a, b] = PairAt(at);
        StudyTableModel::Row row =
            PresenceRow(QStringLiteral("%1-%2").arg(a).arg(b), presenze, figures.events, pAmbo);
        row.numbers = {a, b};
        row.picked = 2;
        ambi.push_back(std::move(row));
    }
    m_ambi.SetRows(std::move(ambi));

    // How many numbers are tested at once, as kPairCount is for the ambi. The sentence below
    // spells out 90 and 4.005 (90 * 89 / 2) as plain text, which does not follow these constants.
    constexpr int kTested = kHighestNumber;
    // The first arg call fills %1 to %6 together; each later one fills the lowest place left, so
    // the calls must keep the order of the numbers. %9 stands twice and one call fills both.
    m_chance->setText(
        QStringLiteral(
            "Per puro caso un numero esce almeno una volta in %1 %2 con probabilit\u00e0 %3 "
            "(un ambo %4): \"Attese\" \u00e8 quante volte su %5 uscite. Dei 90 numeri il caso da solo "
            "ne porta in media %6 ad almeno %7 deviazioni standard sopra l'attesa e %8 ad almeno %9 "
            "(qui: %10 e %11); dei 4.005 ambi %12 ad almeno %9 (qui: %13). Un eccesso passato non cambia "
            "le prossime estrazioni.")
            .arg(QString::fromStdString(CountOf(setting.colpi, "colpo", "colpi")),
                 setting.wheel == kTutte ? QStringLiteral("su Tutte") : QStringLiteral("sulla ruota"),
                 ChancePercentText(pNumber), ChancePercentText(pAmbo),
                 QString::fromStdString(GroupedCount(figures.events)),
                 TenthsText(ExpectedAtOrAbove(kTested, figures.events, pNumber, kThresholds[0])))
            .arg(kThresholds[0])
            .arg(TenthsText(ExpectedAtOrAbove(kTested, figures.events, pNumber, kThresholds[1])))
            .arg(kThresholds[1])
            .arg(above[0])
            .arg(above[1])
            .arg(TenthsText(ExpectedAtOrAbove(kPairCount, figures.events, pAmbo, kThresholds[1])))
            .arg(ambiAbove));
}
