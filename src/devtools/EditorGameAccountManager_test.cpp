// The test-account list: new device ids and the selected one.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "devtools/EditorGameAccountManager.h"

namespace
{

using Controller = EditorGameAccountManager::InfoController;

// Feeds fixed draws to two AddNew calls and checks both the ids and how many draws were used. In
// the second case the first call takes 42, the second rejects 42 twice and then takes 999999, four
// draws in all.
TEST(EditorGameAccountManager, NewDeviceIdsNeverCollide)
{
    const struct
    {
        std::vector<int32_t> draws;
        std::vector<std::string> ids;
    } cases[] = {
        {{42, 7}, {"A00000042", "A00000007"}},
        {{42, 42, 42, 999999}, {"A00000042", "A00999999"}}, // a number taken is drawn again
        {{0, 0, 123456}, {"A00000000", "A00123456"}},
    };
    for (const auto& c : cases)
    {
        Controller list;
        size_t next = 0;
        // at() throws if AddNew draws more often than the case lists; the check of `next` below
        // catches drawing too seldom.
        list.SetDraw([&] { return c.draws.at(next++); });
        list.AddNew();
        list.AddNew();
        std::vector<std::string> ids;
        for (const auto& info : list.Infos)
        {
            ids.push_back(info->DeviceID);
            EXPECT_TRUE(info->Name.empty());
        }
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(next, c.draws.size());
    }
}

// Sets no draw function, so the numbers come from the engine's random source and only the form and
// uniqueness can be checked.
TEST(EditorGameAccountManager, TheEngineDrawGivesEightDigits)
{
    Controller list;
    for (int i = 0; i < 50; ++i)
        list.AddNew();
    for (const auto& info : list.Infos)
    {
        // "A" plus eight digits. It is an ASSERT because the next line indexes the string.
        ASSERT_EQ(info->DeviceID.size(), 9u);
        EXPECT_EQ(info->DeviceID[0], 'A');
        EXPECT_EQ(info->DeviceID.find_first_not_of("0123456789", 1), std::string::npos);
        // A count of 1 means the entry finds only itself.
        EXPECT_EQ(std::count_if(list.Infos.begin(), list.Infos.end(),
                                [&](const auto& other) { return other->DeviceID == info->DeviceID; }),
                  1);
    }
}

TEST(EditorGameAccountManager, EntriesByDeviceAndTheSelectedOne)
{
    Controller list;
    list.SetName("Aria", "A1");
    list.SetName("Bea", "A2");
    // A1 exists by now, so this renames it and the list stays at two entries.
    list.SetName("Aria2", "A1");
    list.SetLevel(30, "A2");
    list.SetLevel(99, "A9"); // no such entry: nothing
    ASSERT_EQ(list.Infos.size(), 2u);
    EXPECT_EQ(list.Infos[0]->Name, "Aria2");
    EXPECT_EQ(list.Infos[1]->Level, 30);

    list.Select(list.Infos[1]);
    EXPECT_FALSE(list.Infos[0]->Selection);
    EXPECT_TRUE(list.Infos[1]->Selection);
    list.Delete(list.Infos[0]);
    EXPECT_EQ(list.Infos.size(), 1u);

    // The game's manager has no list: its operations do nothing and no device is selected.
    EditorGameAccountManager& manager = EditorGameAccountManager::Instance();
    manager.AddNew();
    manager.SetName("Aria", "A1");
    EXPECT_EQ(manager.Data(), nullptr);
    EXPECT_EQ(manager.GetSelectedDeviceID(), "");
}

} // namespace
