/*
 * Gives the updater's tests their common ground: byte-exact file access, two real editions as text
 * and zip, a helper that runs a job to its end, and a fixture with folder, history path and
 * server.
 */
#pragma once

#include "test_http_server.h"
#include "test_zip.h"
#include "update_job.h"

#include "shared_data.h"
#include "temp_folder.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string, not an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline QString QPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// The two real editions, as text and as the zip the operator publishes; made once per program.
struct Editions {
    // Members are initialised in the order declared, so the texts must stay above the zips made
    // from them.
    std::string august1 = ReadBytes(SharedDataFile(kEditionAugust1));
    std::string august21 = ReadBytes(SharedDataFile(kEditionAugust21));
    QByteArray zipAugust1 = MakeZip({{"storico.txt", august1}});
    QByteArray zipAugust21 = MakeZip({{"storico.txt", august21}});

    static const Editions& Get() {
        static const Editions editions;
        return editions;
    }
};

inline constexpr int kJobWaitMs = 60'000;

inline UpdateResult RunJob(const UpdateOptions& options) {
    UpdateJob job(options);
    QSignalSpy finished(&job, &UpdateJob::Finished);
    job.Start();
    if (finished.isEmpty()) {
        EXPECT_TRUE(finished.wait(kJobWaitMs));
    }
    // After a timeout there is no signal to take a result from; the failure is already recorded
    // and a default result goes back.
    if (finished.isEmpty()) return {};
    return finished.front().front().value<UpdateResult>();
}

// A storico.txt in a fresh folder and a server to update it from.
class UpdaterTest : public testing::Test {
protected:
    void SetUp() override { QUORVELA_REQUIRE_SHARED_DATA(); }

    UpdateOptions OptionsFor(const QString& source) const {
        UpdateOptions options;
        options.sources = {source};
        options.sourceGiven = true;
        options.historyPath = QPath(m_history);
        options.timeoutMs = 5000;
        return options;
    }

    TempFolder m_folder;
    // Built from m_folder, so it must stay declared after it. This is only a path: no file is
    // made.
    std::filesystem::path m_history = m_folder / "storico.txt";
    TestHttpServer m_server;
};
