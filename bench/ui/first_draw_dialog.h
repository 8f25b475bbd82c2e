#pragma once

// What the benchmarks of the euro play and its chart start from: the main window on the real archive
// as the updater writes it, the first draw shown, ten numbers on TT.

#include "ui/program_folders.h"
#include "ui/quorvela_dlg.h"
#include "ui/resources/control_ids.h"
#include "updater/core/history_text.h"

#include "real_archive.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

class FirstDrawDialog {
public:
    FirstDrawDialog() {
        {
            std::ifstream in(kRealEdition, std::ios::binary);
            const std::string official{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            std::ofstream(QDir(m_home.path()).filePath(QStringLiteral("storico.txt")).toStdString(),
                          std::ios::binary)
                << ConvertOfficialText(official).history;
        }
        m_dialog = std::make_unique<CQuorvelaDlg>(PrepareProgramFolders(m_home.path()));
        m_dialog->Start();
        // The year's field and the step that reaches the first draw from the second.
        qobject_cast<QLineEdit*>(m_dialog->GetDlgItem(ids::kYear))->setText(QStringLiteral("1939"));
        qobject_cast<QLineEdit*>(m_dialog->GetDlgItem(ids::kDrawOfYear))->setText(QStringLiteral("2"));
        m_dialog->DispatchCommand(ids::kPrevDraw);
        constexpr std::array<int, 10> kTenNumbers = {3, 14, 25, 36, 47, 58, 69, 72, 81, 90};
        constexpr int kTutteToggle = ids::kFirstWheelToggle + 11;
        for (const int number : kTenNumbers) m_dialog->DispatchCommand(ids::kFirstToggle + number - 1);
        m_dialog->DispatchCommand(kTutteToggle);
    }

    CQuorvelaDlg& Dialog() { return *m_dialog; }
    bool ShowsTheFirstDraw() const { return m_dialog->CurrentDraw() == 1; }

private:
    QTemporaryDir m_home;
    std::unique_ptr<CQuorvelaDlg> m_dialog;
};
