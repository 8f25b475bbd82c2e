/*
 * Edits the settings of one bet of the journal: its own stakes, its colpi and a note. Whether the
 * stake fields are all blank decides everything else: blank means that the bet uses the stakes of
 * the window "Le mie giocate", anything typed means that it has its own. Check runs at each change
 * to keep messages and the button in step, and OnApply reads the fields again and emits the result
 * through Applied. The window stores nothing itself beyond its copy of the settings.
 */
#include "ui/bet_settings_window.h"

#include "bets/bet_numbers.h"
#include "dialogkit/controls.h"
#include "play/play_form.h"
#include "reports/my_bets_report.h"
#include "ui/close_button.h"
#include "ui/message_label.h"
#include "ui/stake_form.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kNoteChars = 60;

// A stake in the form's own words, "0,50", so that the field reads back as it was kept.
QString StakeFieldText(Cents cents) {
    // Zero becomes an empty field rather than "0,00", because a typed zero would count as a stake
    // of the bet's own; 50 cents become "0,50".
    return cents == 0 ? QString() : dk::FromUtf8(ItalianMoney(cents, Grouping::None));
}

// Blank means empty or only spaces and tabs; a single field with anything else, even "0", makes
// the stakes the bet's own.
bool AllBlank(const StakeTexts& texts) {
    return std::all_of(texts.begin(), texts.end(), [](const std::string& text) {
        return text.find_first_not_of(" \t") == std::string::npos;
    });
}

}  // namespace

BetSettingsWindow::BetSettingsWindow(QWidget& owner, const MyBetRow& bet, const BetSettings& settings)
    : QWidget(&owner, Qt::Window), m_settings(settings) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Title());
    setAccessibleName(Title());
    // Only the count is kept, as the stakes are read against it; it must be set before the first
    // Check at the end.
    m_numberCount = static_cast<int>(ReadBetNumbers(bet.numbers).numbers.size());

    auto* caption = new QLabel(
        QStringLiteral("Riga %1 del giornale: %2 su %3")
            .arg(bet.line)
            .arg(dk::FromUtf8(JournalTextAsUtf8(bet.numbers)), dk::FromUtf8(JournalTextAsUtf8(bet.wheels))),
        this);
    caption->setAccessibleName(QStringLiteral("Giocata"));
    m_stakeForm = new StakeForm(this);
    m_colpi = new QLineEdit(this);
    m_colpi->setAccessibleName(QStringLiteral("Colpi"));
    m_colpi->setPlaceholderText(QStringLiteral("tutti"));
    m_colpiMessage = MakeMessageLabel(this, QStringLiteral("Messaggio dei colpi"));
    m_note = new QLineEdit(dk::FromUtf8(settings.note), this);
    m_note->setAccessibleName(QStringLiteral("Nota"));
    // Room for about sixty digits in the field's own font; a minimum width, not a limit on the
    // length of the note.
    m_note->setMinimumWidth(m_note->fontMetrics().horizontalAdvance(QLatin1Char('0')) * kNoteChars);
    m_whose = new QLabel(this);
    m_whose->setAccessibleName(QStringLiteral("Poste usate"));
    m_whose->setWordWrap(true);

    // Without stakes of its own the bet starts from zero stakes, which leave the fields blank, and
    // from the default colpi.
    const OwnPlay own = settings.own.value_or(OwnPlay{{}, kMyBetsDefaultColpi});
    for (std::size_t field = 0; field < kStakeFieldCount; ++field) {
        // Sorts count from 1 and the stakes from 0, so sort 1 is stakes[0]; the loop follows the
        // order of kStakeFields, which need not be that of the sorts.
        const auto sort = static_cast<std::size_t>(kStakeFields[field].sort - 1);
        m_stakeForm->Field(kStakeFields[field].sort)->setText(StakeFieldText(own.stakes[sort]));
    }
    // A count of 0 stands for no limit and is written as the word.
    m_colpi->setText(own.colpi > 0 ? QString::number(own.colpi) : QStringLiteral("tutti"));

    auto* colpiLabel = new QLabel(QStringLiteral("&Colpi"), this);
    colpiLabel->setBuddy(m_colpi);
    auto* noteLabel = new QLabel(QStringLiteral("&Nota"), this);
    noteLabel->setBuddy(m_note);
    auto* fields = new QFormLayout;
    fields->addRow(colpiLabel, m_colpi);
    fields->addRow(QString(), m_colpiMessage);
    fields->addRow(noteLabel, m_note);

    m_apply = new QPushButton(QStringLiteral("&Applica"), this);
    m_apply->setAccessibleName(QStringLiteral("Applica"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_apply);
    buttons->addStretch();
    buttons->addWidget(MakeCloseButton(*this));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(m_stakeForm);
    layout->addLayout(fields);
    layout->addWidget(m_whose);
    layout->addStretch();
    layout->addLayout(buttons);

    // Connected after the fields are filled, so filling them does not run Check on a half-built
    // form; the call below checks it once complete.
    connect(m_stakeForm, &StakeForm::Changed, this, [this] { Check(); });
    connect(m_colpi, &QLineEdit::textChanged, this, [this] { Check(); });
    connect(m_apply, &QPushButton::clicked, this, [this] { OnApply(); });
    Check();
}

// Blank stakes are the window's, and so are its colpi: the field is read only with stakes of its own.
void BetSettingsWindow::Check() {
    const StakeTexts texts = m_stakeForm->Texts();
    const bool own = !AllBlank(texts);
    const StakeFieldsRead stakes = ReadStakeFields(texts, static_cast<std::size_t>(m_numberCount));
    m_stakeForm->Show(stakes);
    const ColpiReading colpi = ReadColpiText(m_colpi->text().toStdString());
    m_colpi->setEnabled(own);
    // An error in the colpi is kept quiet while the field is disabled, since its text is then not
    // used.
    m_colpiMessage->setText(own ? dk::FromUtf8(colpi.error) : QString());
    m_whose->setText(own ? dk::FromUtf8(std::string(kOwnStakes)) + QStringLiteral(": la giocata ha le sue")
                         : dk::FromUtf8(std::string(kWindowStakes)) +
                               QStringLiteral(": senza poste, la giocata usa quelle di Le mie giocate"));
    // With blank stakes applying is always allowed, as it simply drops the bet's own; otherwise
    // both the stakes and the colpi must have been read without error.
    m_apply->setEnabled(!own || (stakes.read && colpi.error.empty()));
}

void BetSettingsWindow::OnApply() {
    const StakeTexts texts = m_stakeForm->Texts();
    // Starts from the settings last held, so whatever this form does not edit is carried along.
    // The bet's own play is cleared first, and blank stakes leave it cleared.
    BetSettings settings = m_settings;
    settings.own.reset();
    if (!AllBlank(texts)) {
        const StakeFieldsRead stakes = ReadStakeFields(texts, static_cast<std::size_t>(m_numberCount));
        const ColpiReading colpi = ReadColpiText(m_colpi->text().toStdString());
        // Repeats the condition of the button, so nothing unreadable is emitted even if this is
        // reached another way.
        if (!stakes.read || !colpi.error.empty()) return;
        settings.own = OwnPlay{stakes.stakes, colpi.colpi};
    }
    settings.note = m_note->text().toStdString();
    // The window stays open after applying, so the new settings are kept as the base for the next
    // time, before the receivers of the signal run.
    m_settings = settings;
    Q_EMIT Applied(settings);
}
