/*
 * Builds small zips in memory and checks which entry ExtractZipText takes and which archives it
 * refuses.
 */
#include "zip_text.h"

#include "test_zip.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint64_t kPlenty = 1 << 20;
constexpr const char* kLine = "2026/08/21\tBA\t1\t2\t3\t4\t5\n";

ZipText Extract(const QByteArray& zip, std::uint64_t maxBytes = kPlenty) {
    return ExtractZipText(std::span<const char>(zip.constData(), static_cast<std::size_t>(zip.size())),
                          maxBytes);
}

TEST(ZipText, TakesTheOneTextEntryWhateverItsName) {
    // The folder and the PDF are passed over, and the extension counts in capitals too.
    const ZipText zip =
        Extract(MakeZip({{"dati/", ""}, {"leggimi.pdf", "%PDF"}, {"STORICO01-OGGI.TXT", kLine}}));
    ASSERT_TRUE(zip.ok()) << zip.error;
    EXPECT_EQ(zip.text, kLine);
}

TEST(ZipText, RefusesSeveralTextEntries) {
    EXPECT_EQ(Extract(MakeZip({{"storico.txt", kLine}, {"altro.txt", kLine}})).error,
              "lo zip contiene più di un file di testo.");
}

TEST(ZipText, RefusesAnEntryLargerThanAllowedBeforeInflatingIt) {
    // 3 << 20 bytes are 3 MiB, against a limit of 2 MiB; the message gives the entry's size, not
    // the limit.
    const std::string large(3 << 20, '7');
    const ZipText zip = Extract(MakeZip({{"storico.txt", large}}), 2 << 20);
    EXPECT_EQ(zip.error, "il file nello zip è troppo grande (3 MiB).");
}

TEST(ZipText, RefusesAnEntryWhoseDataWasDamaged) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += kLine;
    QByteArray zip = MakeZip({{"storico.txt", text}});
    // The compressed data starts after the local header (30 bytes and the name).
    zip[30 + 11 + 20] = static_cast<char>(zip[30 + 11 + 20] ^ 0x55);
    // The byte changed is number 61, twenty into the compressed data, and XOR with a value other
    // than zero is sure to alter it.
    EXPECT_FALSE(Extract(zip).ok());
}

TEST(ZipText, RefusesBytesThatAreNoZip) {
    EXPECT_EQ(Extract(QByteArray("PK\x03\x04 truncated", 15)).error,
              "il file scaricato non è uno zip valido o è incompleto.");
    // Four bytes are enough for this answer, which concerns the signature alone; whether the
    // archive is whole shows on extraction.
    EXPECT_TRUE(LooksLikeZip(std::span<const char>("PK\x03\x04", 4)));
    EXPECT_FALSE(LooksLikeZip(std::span<const char>(kLine, 4)));
}

}  // namespace
