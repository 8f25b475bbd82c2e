#include "platform/code_page.h"

#include "row_name.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include "platform/windows_api.h"
#endif

#include <ostream>
#include <string>
#include <vector>

namespace {

#ifdef _WIN32
// Windows decodes in the thread's code page; these tests choose it through the thread's locale.
class ThreadLocale {
public:
    explicit ThreadLocale(LANGID language)
        : m_previous(::GetThreadLocale()),
          m_set(::SetThreadLocale(MAKELCID(language, SORT_DEFAULT)) != FALSE) {}
    ~ThreadLocale() { ::SetThreadLocale(m_previous); }
    ThreadLocale(const ThreadLocale&) = delete;
    ThreadLocale& operator=(const ThreadLocale&) = delete;

    bool Set() const { return m_set; }

private:
    LCID m_previous;
    bool m_set;
};

const LANGID kItalian = MAKELANGID(LANG_ITALIAN, SUBLANG_ITALIAN);
#endif

// Windows-1252 is the code page of an Italian Windows and of every other system.
class Windows1252 : public testing::Test {
#ifdef _WIN32
protected:
    void SetUp() override { ASSERT_TRUE(m_locale.Set()); }

private:
    ThreadLocale m_locale{kItalian};
#endif
};

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string utf8;
};

using row_name::PrintTo;

const std::vector<DecodeCase> kDecodeCases = {
    {"Empty", "", ""},
    {"Ascii", "2026/08/21", "2026/08/21"},
    {"EuroSign", "\x80", "\xE2\x82\xAC"},
    {"SingleLowQuote", "\x82", "\xE2\x80\x9A"},
    {"TradeMark", "\x99", "\xE2\x84\xA2"},
    {"CapitalYWithDiaeresis", "\x9F", "\xC5\xB8"},
    {"UndefinedKeepsControlCodePoints", "\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
    {"NoBreakSpace", "\xA0", "\xC2\xA0"},
    {"LatinOneRange", "\xE8\xF9", "\xC3\xA8\xC3\xB9"},
    {"LastByte", "\xFF", "\xC3\xBF"},
    {"FirstControlCharacter", "\x01", "\x01"},
    {"LastAsciiByte", "\x7F", "\x7F"},
    {"InvertedExclamation", "\xA1", "\xC2\xA1"},
    {"LastTwoByteOfC2", "\xBF", "\xC2\xBF"},
    {"FirstOfC3", "\xC0", "\xC3\x80"},
    {"ItalianAccentsOfADate", "luned\xEC 25 aprile", "luned\xC3\xAC 25 aprile"},
    {"MixedRuns",
     "a\x80"
     "b\xE0",
     "a\xE2\x82\xAC"
     "b\xC3\xA0"},
};

class DecodeCases : public Windows1252, public testing::WithParamInterface<DecodeCase> {};

TEST_P(DecodeCases, GiveUtf8) { EXPECT_EQ(DecodeCodePageText(GetParam().bytes), GetParam().utf8); }

INSTANTIATE_TEST_SUITE_P(Windows1252, DecodeCases, testing::ValuesIn(kDecodeCases), RowName());

#ifdef _WIN32
// The same bytes read on a Windows set up for another language: the thread's code page decides,
// not the code page of the system's installation.
TEST(ThreadCodePage, DecidesTheCharacters) {
    const ThreadLocale russian(MAKELANGID(LANG_RUSSIAN, SUBLANG_RUSSIAN_RUSSIA));
    ASSERT_TRUE(russian.Set());
    // 0xC0 and 0xFF are А and я in Windows-1251.
    EXPECT_EQ(DecodeCodePageText("\xC0\xFF"), "\xD0\x90\xD1\x8F");
    const ThreadLocale greek(MAKELANGID(LANG_GREEK, SUBLANG_GREEK_GREECE));
    ASSERT_TRUE(greek.Set());
    // 0xC1 is Α in Windows-1253.
    EXPECT_EQ(DecodeCodePageText("\xC1"), "\xCE\x91");
}
#endif

}  // namespace
