// Reading content lists, the names of their files, and the check of an unpacked file.

#include "boot/download/ContentList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace
{

// Each row feeds Parse one text. The asset type may come as a number or as a name, and an entry
// without one counts as a bundle, while an unknown name, an unknown number or an "Infos" that is
// no array refuses the whole list.
TEST(ContentList, ReadsAssetTypesAsNumbersOrNamesAndRefusesOtherShapes)
{
    const struct
    {
        const char* json;
        std::optional<Data_Asset::Type_Asset> firstType; // none: the text is refused
        size_t count;
    } cases[] = {
        {R"({"Version":"3","Infos":[{"AssetType":1,"BundleName":"v","Size":5,"OriginSize":9}]})",
         Data_Asset::Type_Asset::Video, 1},
        {R"({"Infos":[{"AssetType":"Video","BundleName":"v"},{"AssetType":"Bundle"}]})", Data_Asset::Type_Asset::Video, 2},
        {R"({"Infos":[{"BundleName":"b"}]})", Data_Asset::Type_Asset::Bundle, 1},
        {R"({"Version":"1"})", std::nullopt, 0},
        {R"({"Infos":[{"AssetType":"Movie"}]})", std::nullopt, 0},
        {R"({"Infos":[{"AssetType":7}]})", std::nullopt, 0},
        {R"({"Infos":{}})", std::nullopt, 0},
        {R"([1,2])", std::nullopt, 0},
        {"not json", std::nullopt, 0},
    };
    for (const auto& c : cases)
    {
        const std::optional<DownloadContentsInfo> list = content_list::Parse(c.json);
        // Rows without an entry to look at must leave here: the lines below dereference firstType
        // and read Infos[0], which an empty list does not have.
        if (c.count == 0 && !c.firstType)
        {
            // An absent "Infos" is an empty list; every other case here is refused.
            EXPECT_EQ(list.has_value(), std::string(c.json) == R"({"Version":"1"})") << c.json;
            continue;
        }
        // These two assertions end the test at once, because the next line would otherwise
        // dereference an empty optional or index past the list.
        ASSERT_TRUE(list) << c.json;
        ASSERT_EQ(list->Infos.size(), c.count) << c.json;
        EXPECT_EQ(list->Infos[0].AssetType, *c.firstType) << c.json;
    }
    // The first row again, for the fields the table has no column for; the distinct values 5 and 9
    // show that Size and OriginSize are not swapped.
    const auto full = content_list::Parse(R"({"Version":"3","Infos":[{"AssetType":1,"BundleName":"v","Size":5,"OriginSize":9}]})");
    EXPECT_EQ(full->Version, "3");
    EXPECT_EQ(full->Infos[0].Size, 5);
    EXPECT_EQ(full->Infos[0].OriginSize, 9);
}

// The marker goes wherever it stands, together with both of its underscores: "ui_high_set" is
// stored as "uiset". Only the stored name loses it, so a video "intro_high_" unpacks as
// "intro_high_.mp4" and is stored as "intro.mp4".
TEST(ContentList, StoredNamesDropTheHighMarkerAndVideosEndInMp4)
{
    const struct
    {
        const char* bundleName;
        bool video;
        const char* stored;
        const char* unpacked;
    } cases[] = {
        {"fx", false, "fx", "fx"},
        {"fx_high_", false, "fx", "fx_high_"},
        {"ui_high_set", false, "uiset", "ui_high_set"},
        {"intro", true, "intro.mp4", "intro.mp4"},
        {"intro_high_", true, "intro.mp4", "intro_high_.mp4"},
    };
    for (const auto& c : cases)
    {
        Data_Asset asset;
        asset.BundleName = c.bundleName;
        asset.AssetType = c.video ? Data_Asset::Type_Asset::Video : Data_Asset::Type_Asset::Bundle;
        EXPECT_EQ(content_list::StoredName(asset), c.stored) << c.bundleName;
        EXPECT_EQ(content_list::UnpackedName(asset), c.unpacked) << c.bundleName;
    }
}

// The measured checksum and length stay fixed while the list entry varies. A checksum text that
// cannot be read as hex does not refuse the file, but the length still decides: "not hex" passes
// with 9 and fails with 10.
TEST(ContentList, AnUnpackedFileIsCheckedByLengthAndHexChecksumWithCaseIgnored)
{
    // The unpack of "123456789": 9 bytes of CRC-32 cbf43926.
    constexpr uint32_t Crc = 0xcbf43926u;
    constexpr uint64_t Bytes = 9;
    const struct
    {
        const char* crc;
        int64_t originSize;
        bool ok;
    } cases[] = {
        {"cbf43926", 9, true}, {"CBF43926", 9, true},  {"cbf43927", 9, false},
        {"cbf43926", 8, false}, {"not hex", 9, true},  {"", 9, true},
        {"0xcbf43926", 9, true}, {"not hex", 10, false},
    };
    for (const auto& c : cases)
    {
        Data_Asset asset;
        asset.BundleName = "x";
        asset.CRC32 = c.crc;
        asset.OriginSize = c.originSize;
        EXPECT_EQ(content_list::Matches(asset, Crc, Bytes), c.ok) << c.crc << " " << c.originSize;
    }
}

} // namespace
