#include "update_window.h"

#include "ui/resources/artwork.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

constexpr int kMinimumWidth = 460;
constexpr int kIconSize = 32;

QLabel* WrappedLabel(const char* accessibleName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAccessibleName(QString::fromUtf8(accessibleName));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->hide();
    return label;
}

// Names where the official archive lies, as the settings list it (the shipped list when the run
// was given none), so the user can copy the address into a browser.
QString FromFileHint(QStringList sources) {
    if (sources.isEmpty()) sources = SourcesFromSettings({});
    for (const QString& source : sources) {
        if (source.startsWith(QLatin1String("https://"))) {
            return QStringLiteral(
                       "Se il browser raggiunge il sito, si può scaricare l'archivio ufficiale da %1 e "
                       "aprirlo "
                       "con «Da file...».")
                .arg(source);
        }
    }
    return QStringLiteral(
        "Se il browser raggiunge il sito, si può scaricare l'archivio ufficiale e aprirlo con «Da file...».");
}

// Where "Da file..." opens: the desktop's download folder, where the browser put the archive, when
// it is there; else the home folder. A folder that does not exist would leave the dialog nowhere.
QString DownloadsOrHome() {
    for (const QString& folder :
         {QStandardPaths::writableLocation(QStandardPaths::DownloadLocation), QDir::homePath()}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    }
    return {};
}

}  // namespace

UpdateWindow::UpdateWindow(UpdateOptions options, QWidget* parent)
    : QDialog(parent),
      m_options(std::move(options)),
      m_step(new QLabel(QStringLiteral("Preparazione…"), this)),
      m_progress(new QProgressBar(this)),
      m_icon(new QLabel(this)),
      m_outcome(WrappedLabel("Esito", this)),
      m_details(WrappedLabel("Dettagli", this)),
      m_hint(WrappedLabel("Suggerimento", this)),
      m_fromFile(new QPushButton(QStringLiteral("Da file..."), this)),
      m_retry(new QPushButton(QStringLiteral("Riprova"), this)),
      m_close(new QPushButton(QStringLiteral("Chiudi"), this)) {
    setWindowTitle(QStringLiteral("Aggiorna Estrazioni"));
    // The player starts it from the program, and the taskbar shows it as part of it.
    setWindowIcon(MakeProgramIcon());
    setMinimumWidth(kMinimumWidth);

    m_step->setAccessibleName(QStringLiteral("Fase"));
    m_progress->setAccessibleName(QStringLiteral("Avanzamento"));
    m_progress->setRange(0, kDoneAt);
    m_icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(kIconSize, kIconSize));
    m_icon->setAlignment(Qt::AlignTop);
    m_icon->hide();
    m_fromFile->setAccessibleName(QStringLiteral("Da file"));
    m_fromFile->setToolTip(
        QStringLiteral("Legge un archivio ufficiale (.zip o .txt) scaricato con il browser."));
    m_retry->setAccessibleName(QStringLiteral("Riprova"));
    m_retry->hide();
    m_close->setAccessibleName(QStringLiteral("Chiudi"));
    m_close->setDefault(true);

    auto* texts = new QVBoxLayout;
    texts->addWidget(m_outcome);
    texts->addWidget(m_details);
    texts->addWidget(m_hint);
    auto* outcome = new QHBoxLayout;
    outcome->addWidget(m_icon, 0, Qt::AlignTop);
    outcome->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_fromFile);
    buttons->addStretch();
    buttons->addWidget(m_retry);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_step);
    layout->addWidget(m_progress);
    layout->addLayout(outcome);
    layout->addLayout(buttons);

    connect(m_close, &QPushButton::clicked, this, &UpdateWindow::reject);
    connect(m_retry, &QPushButton::clicked, this, [this] { Run(m_lastSources); });
    connect(m_fromFile, &QPushButton::clicked, this, &UpdateWindow::ChooseFile);
}

void UpdateWindow::StartLater() {
    QTimer::singleShot(0, this, [this] { Run(m_options.sources); });
}

void UpdateWindow::ImportFile(const QString& path) { Run({path}); }

void UpdateWindow::ChooseFile() {
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Apri l'archivio ufficiale"), DownloadsOrHome(),
        QStringLiteral("Archivio delle estrazioni (*.zip *.txt);;Tutti i file (*)"));
    if (!path.isEmpty()) ImportFile(path);
}

void UpdateWindow::Run(const QStringList& sources) {
    if (m_job != nullptr) {
        if (m_job->Running()) return;
        m_job->deleteLater();
    }
    m_lastSources = sources;
    UpdateOptions options = m_options;
    options.sources = sources;
    m_job = new UpdateJob(std::move(options), this);
    connect(m_job, &UpdateJob::Progress, this, [this](int percent, const QString& step) {
        m_progress->setValue(percent);
        m_step->setText(step);
    });
    connect(m_job, &UpdateJob::Finished, this, &UpdateWindow::ShowOutcome);

    m_done = false;
    m_result = {};
    m_step->setText(QStringLiteral("Preparazione…"));
    m_step->show();
    m_progress->setValue(0);
    m_progress->show();
    for (QWidget* widget : std::initializer_list<QWidget*>{m_icon, m_outcome, m_details, m_hint, m_retry})
        widget->hide();
    m_fromFile->setEnabled(false);
    m_job->Start();
}

void UpdateWindow::ShowOutcome(const UpdateResult& result) {
    m_result = result;
    m_done = true;
    // After a failure a full bar would read as success: the outcome takes its place.
    m_step->setVisible(result.ok);
    m_progress->setVisible(result.ok);
    m_icon->setVisible(!result.ok);
    QFont font = m_outcome->font();
    font.setBold(!result.ok);
    m_outcome->setFont(font);
    m_outcome->setText(result.text);
    m_outcome->show();
    // After a success the details are a technical note, secondary to the outcome; after a failure
    // they say what went wrong with each source and read as plainly as the rest.
    QPalette details = palette();
    if (result.ok) details.setColor(QPalette::WindowText, details.color(QPalette::PlaceholderText));
    m_details->setPalette(details);
    m_details->setText(result.details);
    m_details->setVisible(!result.details.isEmpty());
    m_hint->setText(result.unreachable && !result.hint.isEmpty()
                        ? result.hint + QLatin1Char(' ') + FromFileHint(m_options.officialSources)
                        : result.hint);
    m_hint->setVisible(!m_hint->text().isEmpty());
    m_retry->setVisible(!result.ok);
    m_fromFile->setEnabled(true);
    FitHeight();
    (result.ok ? m_close : m_retry)->setFocus();
    emit JobFinished();
}

// A wrapped outcome needs more height than the window had while working.
void UpdateWindow::FitHeight() {
    layout()->activate();
    resize(width(), qMax(height(), heightForWidth(width())));
}

void UpdateWindow::reject() {
    if (m_job != nullptr) m_job->Cancel();
    QDialog::reject();
}
