/*
 * Checks the store's rules for absent keys, stored empty payloads, replacement and removal, and
 * pins some key numbers and one key name. The store is one object for the whole process, so the
 * fixture empties it before and after a test and no value leaks into the next.
 */
#include "model/UIStateInfoManager.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using Key = UIStateInfoManager::Key;

class UIStateInfoManagerTest : public ::testing::Test
{
protected:
    UIStateInfoManagerTest() { store.Clear(); }
    ~UIStateInfoManagerTest() override { store.Clear(); }

    UIStateInfoManager& store = UIStateInfoManager::Instance();
};

TEST_F(UIStateInfoManagerTest, AStoredEmptyValueIsPresentButReadsLikeAnAbsentKey)
{
    store.SetInfo(Key::TutorialReady_AchievementAndMission, engine::Payload());
    EXPECT_TRUE(store.ContainsKey(Key::TutorialReady_AchievementAndMission));
    EXPECT_TRUE(store.GetInfo(Key::TutorialReady_AchievementAndMission).IsEmpty());
    EXPECT_FALSE(store.ContainsKey(Key::Init));
    EXPECT_TRUE(store.GetInfo(Key::Init).IsEmpty());
}

TEST_F(UIStateInfoManagerTest, TheLastValueWinsAndRemoveAndClearDropKeys)
{
    store.SetInfo(Key::MaxEventStagePlayCount, 3);
    store.SetInfo(Key::MaxEventStagePlayCount, 5);
    // A result of 0 would mean the value was lost or has another type, and 3 that the second write
    // did not replace the first.
    EXPECT_EQ(store.GetInfo(Key::MaxEventStagePlayCount).ValueOr<int32_t>(0), 5);

    store.SetInfo(Key::GuildName, std::string("Knights"));
    store.Remove(Key::GuildName);
    store.Remove(Key::GuildName); // absent: nothing happens
    EXPECT_FALSE(store.ContainsKey(Key::GuildName));

    store.SetInfo(Key::Init, true);
    store.Clear();
    EXPECT_FALSE(store.ContainsKey(Key::Init));
    EXPECT_FALSE(store.ContainsKey(Key::MaxEventStagePlayCount));
}

TEST(UIStateInfoManagerKeys, NumbersAreTheSystemsOwn)
{
    // 66 and 69 stand on either side of the unused numbers, so closing that gap fails here.
    EXPECT_EQ(static_cast<int32_t>(Key::MaxEventStagePlayCount), 66);
    EXPECT_EQ(static_cast<int32_t>(Key::GuildRaidStageAutoMove), 69);
    EXPECT_EQ(EnumToString(Key::GuildRaidStageComplete), "GuildRaidStageComplete");
}

} // namespace
