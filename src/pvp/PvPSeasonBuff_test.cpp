// The season buff popup: the running season preselected, a tab shown again not rebuilt, the
// buffs in column order, an empty season, and the dates in each text language's pattern.

#include <gtest/gtest.h>

#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "model/Data_PvPSeasonInfo.h"
#include "pvp/PvPFixture.h"
#include "pvp/UIPvP_Popup_SeasonBuff_List.h"
#include "pvp/UIPvP_Popup_SeasonBuff_ListItem.h"
#include "pvp/UIPvP_Popup_SeasonBuff_Tap.h"
#include "tables/TableRowReader.h"
#include "tables/Table_Skill_info_pvp.h"

namespace
{

using SeasonType = UIPvP_Popup_SeasonBuff_Tap::SeasonType;
using namespace std::chrono_literals;

// Builds a buff row from text cells the way the table reader takes them; Buff(3) gets the name key
// "buff_name_3". The strings are named locals because the cells are string_views, which would
// dangle if they pointed at temporaries.
std::shared_ptr<const Table_Skill_info_pvp> Buff(int n)
{
    const std::string id = std::to_string(n), icon = "icon_buff_" + id, name = "buff_name_" + id,
                      expl = "buff_expl_" + id;
    std::vector<std::string_view> cells{id, "macro", icon, name, expl};
    TableRowReader reader(cells);
    return std::make_shared<Table_Skill_info_pvp>(reader);
}

class PvPSeasonBuffTest : public pvp_testing::PvPLobbyTest
{
protected:
    // Sets up a running season with five buffs and a next season that has dates but an empty buff
    // list. The popup is not opened yet, so a test can still change the data first.
    PvPSeasonBuffTest()
    {
        // Gives the name keys readable texts, so that the tests can compare what a row displays.
        UseTexts({{"KO", "buff_name_1\tOne\nbuff_name_2\tTwo\nbuff_name_3\tThree\nbuff_name_4\tFour\n"
                         "buff_name_5\tFive\n"}});
        player = model_testing::ArenaPlayer();
        user->User = player;
        auto& season = *player->PvPSeasonInfo();
        season.SeasonStartDate = std::chrono::sys_days(std::chrono::year(2026) / 6 / 1);
        // The late hour shows that the time of day is left out of the text: the end still reads as
        // 30 June.
        season.SeasonEndDate = std::chrono::sys_days(std::chrono::year(2026) / 6 / 30) + 23h;
        season.NextSeasonStartDate = std::chrono::sys_days(std::chrono::year(2026) / 7 / 1);
        season.NextSeasonEndDate = std::chrono::sys_days(std::chrono::year(2026) / 7 / 31);
        // Deliberately out of numeric order: a popup that sorted by ID would show One first, while
        // column order starts with Three.
        season.PvPBuffTables = {Buff(3), Buff(1), Buff(5), Buff(2), Buff(4)};
        season.NextPvPBuffTables.clear();
    }
    // Creates the popup, then hands it the player by message and runs two frames before the list
    // is looked up. It returns void because ASSERT_NE needs that in the function that uses it.
    void OpenPopup()
    {
        popup = engine::Templates::Instantiate("UI/UIPvP_SeasonBuff", canvasObject);
        ASSERT_NE(popup, nullptr);
        recorder->SendMessageImmediate(M::Event_Info_UserData, engine::Payload(player));
        RunFrames(2);
        list = popup->GetComponentInChildren<UIPvP_Popup_SeasonBuff_List>(true);
        ASSERT_NE(list, nullptr);
    }
    // Reads the displayed names from the row pool. Rows with a negative index are skipped as not
    // in use, and the rest are sorted by index, so the result does not depend on the order of the
    // pool.
    std::vector<std::string> RowNames() const
    {
        std::vector<std::pair<int, std::string>> rows;
        for (const auto& ref : list->Pool())
            if (auto* row = dynamic_cast<UIPvP_Popup_SeasonBuff_ListItem*>(ref.Get()); row && row->Index() >= 0)
                rows.emplace_back(row->Index(), row->BuffName->GetText());
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> names;
        for (auto& [index, name] : rows)
            names.push_back(name);
        return names;
    }
    // Both marks are checked, so a tab showing Enable and Normal together does not count as
    // selected.
    bool TabSelected(const char* tab) const
    {
        return FindPath(popup, std::string(tab) + "/Enable")->ActiveSelf() &&
               !FindPath(popup, std::string(tab) + "/Normal")->ActiveSelf();
    }
    // Invokes the tab's button directly, with frames before it so the click is accepted and after
    // it so the list can react.
    void Click(const char* tab)
    {
        RunFrames(12); // past the buttons' click delay
        FindPath(popup, tab)->GetComponent<engine::ui::Button>()->OnClick().Invoke();
        RunFrames(2);
    }

    engine::GameObject* popup = nullptr;
    UIPvP_Popup_SeasonBuff_List* list = nullptr;
};

TEST_F(PvPSeasonBuffTest, OpensOnTheRunningSeasonWithItsBuffsInColumnOrder)
{
    OpenPopup();
    EXPECT_EQ(list->Season(), SeasonType::Now) << "without a click";
    EXPECT_TRUE(TabSelected("Tap_Now"));
    EXPECT_FALSE(TabSelected("Tap_Next"));
    // The names follow the 3, 1, 5, 2, 4 of the fixture's list.
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Three", "One", "Five", "Two", "Four"}));
    EXPECT_EQ(list->SeasonTimeText->GetText(), "2026. 6. 1. ~ 2026. 6. 30.");
    EXPECT_TRUE(list->SeasonTimeObject->ActiveSelf());
    EXPECT_FALSE(list->BuffEmpty->ActiveSelf());
}

TEST_F(PvPSeasonBuffTest, TheShownTabDoesNotRebuildWhileSwitchingDoesAndAnEmptySeasonShowsNoMark)
{
    OpenPopup();
    // Counts are compared with this starting value, so the test does not depend on how many builds
    // opening takes.
    const int builds = list->Builds();
    Click("Tap_Now");
    // Clicking the tab already shown must leave the count alone, whereas the two switches below
    // add one each.
    EXPECT_EQ(list->Builds(), builds);
    EXPECT_TRUE(TabSelected("Tap_Now"));
    Click("Tap_Next");
    EXPECT_EQ(list->Builds(), builds + 1);
    EXPECT_TRUE(TabSelected("Tap_Next"));
    EXPECT_FALSE(TabSelected("Tap_Now"));
    // Also shows that rows left from the running season no longer count as in use after the
    // switch.
    EXPECT_TRUE(RowNames().empty());
    EXPECT_FALSE(list->BuffEmpty->ActiveSelf()) << "the mark is for an absent list only";
    EXPECT_EQ(list->SeasonTimeText->GetText(), "2026. 7. 1. ~ 2026. 7. 31.");
    Click("Tap_Now");
    EXPECT_EQ(list->Builds(), builds + 2);
    // Switching back brings all five buffs again after the empty season.
    EXPECT_EQ(RowNames().size(), 5u);
}

// Checks one date in four languages; they differ in order, separator and padding, as 5 March 2026
// has a one-digit month and day.
TEST_F(PvPSeasonBuffTest, ShortDatesFollowTheTextLanguage)
{
    // Each language gets a small text table of its own before the test switches to it.
    UseTexts({{"KO", "k\tk\n"}, {"EN", "k\tk\n"}, {"JA", "k\tk\n"}, {"TW", "k\tk\n"}});
    const auto day = std::chrono::sys_days(std::chrono::year(2026) / 3 / 5) + 22h;
    const struct
    {
        TextManager::Language language;
        const char* text;
    } cases[] = {{TextManager::Language::KO, "2026. 3. 5."},
                 {TextManager::Language::EN, "3/5/2026"},
                 {TextManager::Language::JA, "2026/03/05"},
                 {TextManager::Language::TW, "2026/3/5"}};
    for (const auto& c : cases)
    {
        TextManager::Instance().ChangeLanguage(c.language, false);
        EXPECT_EQ(GameUtil::ToShortDateText(day), c.text);
    }
    // TextManager is a shared instance, so the language is set back to KO for the tests that run
    // afterwards.
    TextManager::Instance().ChangeLanguage(TextManager::Language::KO, false);
}

} // namespace
