/*
 * Checks the options record through its public surface: the JSON text written and read back, the
 * defaults kept for missing or malformed members, and access by numeric id. The round trips
 * compare whole records, so a field lost on the way shows up once its value differs from the
 * default. The log recorder counts error lines, because a kept default alone would not tell a
 * rejected member from an absent one.
 */
#include "game/Data_Option.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"

namespace
{

using Id = Data_Option::OptionID;

TEST(Data_Option, ConstructorValuesRoundTrip)
{
    const Data_Option option;
    EXPECT_EQ(option.ResoulutionQuality, Data_Option::Value_LowHigh::Middle);
    EXPECT_EQ(option.Volume_BGM, 1.0f);
    EXPECT_EQ(option.Volume_EffectSE, 1.0f);
    EXPECT_EQ(option.Volume_Voice, 1.0f);
    auto back = Data_Option::FromJson(option.ToJson());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, option);
}

TEST(Data_Option, StoredFormIsOrderedAndNamesEnumerations)
{
    Data_Option option;
    option.PlaySpeed = Data_Option::Value_LowHigh::High;
    option.Language = TextManager::Language::EN;
    option.Volume_Voice = 0.5f;
    option.Mute_BGM = true;
    const std::string json = option.ToJson();
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // check that pins the member order.
    EXPECT_EQ(json.rfind("{\"PlaySpeed\":\"High\",\"ResoulutionQuality\":\"Middle\",\"SavingPower\":\"Off\"", 0), 0u)
        << json;
    EXPECT_NE(json.find("\"Mute_BGM\":true"), std::string::npos);
    EXPECT_NE(json.find("\"Volume_Voice\":0.5"), std::string::npos);
    EXPECT_NE(json.find("\"IsDownloadVoice\":false"), std::string::npos);
    // The 16 characters are the Language member plus the closing brace, so Language must be the
    // last member written.
    EXPECT_EQ(json.substr(json.size() - 16), "\"Language\":\"EN\"}");
    auto back = Data_Option::FromJson(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, option);
}

TEST(Data_Option, ReadingKeepsDefaultsForMissingOrBadMembers)
{
    engine::testing::LogRecorder log;
    auto option = Data_Option::FromJson(R"({"AI":"Defence","Language":"Klingon","Mute_Voice":1,"Unknown":3})");
    ASSERT_TRUE(option);
    EXPECT_EQ(option->AI, Data_Option::Value_AI::Defence);
    EXPECT_EQ(option->Language, TextManager::Language::None);
    EXPECT_FALSE(option->Mute_Voice);
    // "Klingon" and the number 1 given for a bool log one error each; the unknown member logs
    // none.
    EXPECT_EQ(log.Count("Data_Option", engine::LogType::Error), 2u);

    // A volume no float can hold keeps its default, and what is written reads back the same.
    auto huge = Data_Option::FromJson(R"({"Volume_BGM":8.05e61,"Volume_Voice":-1e39,"Volume_EffectSE":0.5})");
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->Volume_BGM, 1.0f);
    EXPECT_EQ(huge->Volume_Voice, 1.0f);
    EXPECT_EQ(huge->Volume_EffectSE, 0.5f);
    // The recorder counts across both reads: two errors from the first text plus one for each
    // volume beyond float range.
    EXPECT_EQ(log.Count("Data_Option", engine::LogType::Error), 4u);
    auto again = Data_Option::FromJson(huge->ToJson());
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *huge);

    EXPECT_FALSE(Data_Option::FromJson("[1,2]"));
    EXPECT_FALSE(Data_Option::FromJson("not json"));
}

TEST(Data_Option, GenericAccessors)
{
    Data_Option option;
    EXPECT_TRUE(option.SetOptionValue(Id::DownloadVoid, true));
    EXPECT_TRUE(option.IsDownloadVoice);
    // Ids run from 0 to 22, so 23 and -1 are the nearest ones outside.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(option.GetOptionValue(23)));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(option.GetOptionValue(-1)));
    EXPECT_FALSE(option.SetOptionValue(23, true));
    // A value of another type than the option's is not stored.
    EXPECT_FALSE(option.SetOptionValue(Id::Volume_BGM, true));
    EXPECT_EQ(option.Volume_BGM, 1.0f);
    EXPECT_TRUE(option.SetOptionValue(Id::Volume_BGM, 0.25f));
    EXPECT_EQ(std::get<float>(option.GetOptionValue(Id::Volume_BGM)), 0.25f);
    EXPECT_TRUE(option.SetOptionValue(22, TextManager::Language::TW));
    EXPECT_EQ(option.GetLanguage(), TextManager::Language::TW);
    EXPECT_EQ(std::get<Data_Option::Value_OnOff>(option.GetOptionValue(Id::SystemAlarm)), Data_Option::Value_OnOff::Off);
}

} // namespace
