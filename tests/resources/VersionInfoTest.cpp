/*
 * Pins the version record's constants and its table of strings, which is read both by key through
 * String() and entry by entry through Strings.
 */
#include "resources/VersionInfo.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(VersionInfoTest, TheRecordCarriesTheVersionsNameAndLanguage)
{
    EXPECT_EQ(VersionInfo::FileVersion, (std::array<int, 4>{1, 0, 0, 1}));
    EXPECT_EQ(VersionInfo::ProductVersion, (std::array<int, 4>{1, 0, 0, 1}));
    EXPECT_EQ(VersionInfo::Language, 0x0415);
    EXPECT_EQ(VersionInfo::CodePage, 1250);
    EXPECT_EQ(VersionInfo::String("FileVersion"), "1.0.0.1");
    EXPECT_EQ(VersionInfo::String("ProductName"), "DreloO");
    // This text ends in 0 while the numeric ProductVersion above ends in 1; the two are separate
    // values, and each is pinned as it is.
    EXPECT_EQ(VersionInfo::String("ProductVersion"), "1.0.0.0");
    EXPECT_EQ(VersionInfo::String("CompanyName"), VersionInfo::MakerCredit);
    EXPECT_FALSE(VersionInfo::MakerCredit.empty());

    // Every standard key is present once; the ones not named above are empty.
    const std::set<std::string> filled = {"FileVersion", "ProductName", "ProductVersion", "CompanyName"};
    std::set<std::string> keys;
    for (const TVersionString& s : VersionInfo::Strings) {
        // insert reports false for a key already in the set, which exposes duplicates; the filled
        // set then serves the presence check below.
        EXPECT_TRUE(keys.insert(std::string(s.key)).second) << s.key;
        if (!filled.count(std::string(s.key))) {
            EXPECT_TRUE(s.value.empty()) << s.key;
        }
    }
    for (const char* key : {"Comments", "FileDescription", "InternalName", "LegalCopyright", "LegalTrademarks",
                            "OriginalFilename"})
        EXPECT_TRUE(keys.count(key)) << key;
}
