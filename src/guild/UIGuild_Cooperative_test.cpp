// The raid lobby's parts: the carousel's wrap, the portraits' locks, the recommended
// heroines, the raid team panel with its stored team, the guild point bar, and the guards
// against data the template or the tables do not fit.

#include "guild/UIGuildCooperTeamInfo.h"
#include "guild/UIGuildRaid_BossPortrait.h"
#include "guild/UIGuild_Coope_Info.h"
#include "guild/UIGuild_Cooper_RewardBar.h"
#include "guild/UIGuild_Cooperative.h"
#include "guild/UIGuild_CopRecomValkyrie.h"

#include <gtest/gtest.h>

#include "core/SaveManager.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "guild/GuildRaidFixture.h"
#include "ui/RankText.h"
#include "ui/UICommonCharacterSlot.h"

namespace
{

using guild_testing::GuildRaidTest;
using guild_testing::Me;
using guild_testing::RaidMember;
using M = MessageID;

// Besides the two ends, the cases cover a single stage, where both moves come back to 0, and no
// stages at all.
TEST(GuildRaidCarousel, WrapsAtBothEnds)
{
    const struct
    {
        // The last two numbers are the results expected from the same start: {3, 4, 2, 0} is index
        // 3 of 4, going left to 2 and right around to 0.
        int32_t index, count, left, right;
    } cases[] = {
        {0, 1, 0, 0}, {0, 4, 3, 1}, {3, 4, 2, 0}, {1, 4, 0, 2}, {0, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(guild_raid::MoveLeft(c.index, c.count), c.left) << c.index << " of " << c.count;
        EXPECT_EQ(guild_raid::MoveRight(c.index, c.count), c.right) << c.index << " of " << c.count;
    }
}

// Checks the fraction on both sides of the cap: 5000 of 20000 is a quarter, while 90000 would be
// 4.5 and stays at 1. The last case takes the early return, without which 0 would be divided by 0.
TEST(GuildRaidPointBar, FullFromTheLastConditionOnAndForALastConditionOfZero)
{
    EXPECT_FLOAT_EQ(UIGuild_Cooper_RewardBar::BarValue(0, 20000), 0.0f);
    EXPECT_FLOAT_EQ(UIGuild_Cooper_RewardBar::BarValue(5000, 20000), 0.25f);
    EXPECT_FLOAT_EQ(UIGuild_Cooper_RewardBar::BarValue(20000, 20000), 1.0f);
    EXPECT_FLOAT_EQ(UIGuild_Cooper_RewardBar::BarValue(90000, 20000), 1.0f);
    EXPECT_FLOAT_EQ(UIGuild_Cooper_RewardBar::BarValue(0, 0), 1.0f);
}

// Opens the whole lobby and drives its panels by messages sent through the recorder, as they would
// arrive on the bus. The tests that open the lobby set their stages first if they need their own,
// then the raid, and call OpenLobby last.
class CooperativeLobbyTest : public GuildRaidTest
{
protected:
    // Returns void because the ASSERT macros of GoogleTest leave the function with a plain return.
    void OpenLobby()
    {
        Open(M::Call_UI_Push, "UIGuild_Cooperative", M::Event_GuildCooperative_Call_GuildData, Record());
        // The panels are looked up again on each opening, because some tests pop the lobby and
        // open it anew within one loop.
        info = Find<UIGuild_Coope_Info>();
        recommend = Find<UIGuild_CopRecomValkyrie>();
        team = Find<UIGuildCooperTeamInfo>();
        bar = Find<UIGuild_Cooper_RewardBar>();
        ASSERT_NE(info, nullptr);
        ASSERT_NE(recommend, nullptr);
        ASSERT_NE(team, nullptr);
        ASSERT_NE(bar, nullptr);
    }
    void Send(M id, engine::Payload data = {})
    {
        recorder->SendMessage(id, std::move(data));
        // The frames give the message time to be handled before the test looks at the panels.
        RunFrames(2);
    }
    static std::string TextOf(const engine::Ref<engine::ui::Text>& text)
    {
        // An unbound label yields "?" and so fails a comparison instead of being dereferenced, and
        // it can be told from a bound label with empty text.
        return text ? text->GetText() : "?";
    }

    // Borrowed from the opened lobby, not owned; null until OpenLobby has run.
    UIGuild_Coope_Info* info = nullptr;
    UIGuild_CopRecomValkyrie* recommend = nullptr;
    UIGuildCooperTeamInfo* team = nullptr;
    UIGuild_Cooper_RewardBar* bar = nullptr;
};

// The stage panel and the heroine panel each keep an index of their own, so both are checked after
// the same messages.
TEST_F(CooperativeLobbyTest, TheCarouselMovesThePanelAndTheHeroinesInStep)
{
    SetRaid(1500, {RaidMember(Me, 300)});
    OpenLobby();
    EXPECT_EQ(TextOf(info->StageName), "raid_name_1");
    EXPECT_EQ(TextOf(info->SeasonDetail), "raid_expl_1");
    EXPECT_EQ(TextOf(info->SeasonPeriod), "2040.1.1");
    // Left from index 0 wraps to 3. Names count from 1 and indices from 0, hence raid_name_4.
    Send(M::Event_Call_RaidStageInfo_Left);
    EXPECT_EQ(info->CurIndex(), 3);
    EXPECT_EQ(recommend->CurIndex(), 3);
    EXPECT_EQ(TextOf(info->StageName), "raid_name_4");
    Send(M::Event_Call_RaidStageInfo_Right);
    EXPECT_EQ(info->CurIndex(), 0);
    Send(M::Call_RaidStageInfo_Index, 2);
    EXPECT_EQ(info->CurIndex(), 2);
    EXPECT_EQ(recommend->CurIndex(), 2);
    // An index outside the season's stages is left.
    Send(M::Call_RaidStageInfo_Index, 7);
    // One index is above the range and one below; StageIndexOf refuses both, so index 2 and the
    // third stage's name remain.
    Send(M::Call_RaidStageInfo_Index, -1);
    EXPECT_EQ(info->CurIndex(), 2);
    EXPECT_EQ(recommend->CurIndex(), 2);
    EXPECT_EQ(TextOf(info->StageName), "raid_name_3");
}

TEST_F(CooperativeLobbyTest, ExactlyTheConditionUnlocksAndOnlyLockedPortraitsTakeTaps)
{
    // 1000 points meet the second stage's condition exactly and fall short of the third's 5000, so
    // the first two portraits are open and the last two locked.
    SetRaid(1000, {RaidMember(Me, 300)});
    OpenLobby();
    ASSERT_EQ(info->PortraitBend.size(), 4u);
    const bool locked[] = {false, false, true, true};
    for (size_t k = 0; k < 4; ++k)
    {
        UIGuildRaid_BossPortrait& portrait = *info->PortraitBend[k];
        EXPECT_EQ(portrait.Locked(), locked[k]) << k;
        EXPECT_EQ(portrait.Lock->ActiveSelf(), locked[k]) << k;
        // Locked portraits are the ones that take taps, because the tap brings up the points still
        // required.
        EXPECT_EQ(portrait.Button->IsInteractable(), locked[k]) << k;
    }
    // Cleared so that the toasts counted below come from these two taps alone.
    recorder->Clear();
    info->PortraitBend[1]->Button->OnClick().Invoke();
    info->PortraitBend[2]->Button->OnClick().Invoke();
    RunFrames(2);
    // Two taps give one toast: the open portrait adds none, and the locked one names its
    // condition.
    EXPECT_EQ(Toasts(), std::vector<std::string>{"needs 5000"});

    // A raid push redraws the locks from the model kept.
    raid->GuildRaid_Point = 20000;
    Send(M::Event_Net_UpdateGuildRaidData, raid);
    for (size_t k = 0; k < 4; ++k)
        EXPECT_FALSE(info->PortraitBend[k]->Locked()) << k;
}

TEST_F(CooperativeLobbyTest, PortraitsPastTheSeasonsStagesAreHidden)
{
    // Two stages against four portraits: positions 2 and 3 have no stage to show.
    SetStages("1,1,0,raid_name_1,raid_expl_1,40,1001,0,300,40\n2,1,1000,raid_name_2,raid_expl_2,50,1002,"
              "10005,0,40\n");
    SetRaid(0, {RaidMember(Me, 0)});
    OpenLobby();
    EXPECT_TRUE(info->PortraitBend[1]->GameObject().ActiveSelf());
    EXPECT_FALSE(info->PortraitBend[2]->GameObject().ActiveSelf());
    EXPECT_FALSE(info->PortraitBend[3]->GameObject().ActiveSelf());
    // The index goes from 0 to 1 and then wraps to 0. If the hidden portraits counted as stages,
    // it would end at 2.
    Send(M::Event_Call_RaidStageInfo_Right);
    Send(M::Event_Call_RaidStageInfo_Right);
    EXPECT_EQ(info->CurIndex(), 0) << "two stages: right twice comes back";
}

// An id that is no heroine still uses up its slot: "1001#abc#1002" fills slots 0 and 2 and blanks
// slot 1. "2x" is refused as a whole although it starts with a number. The list of four ids has
// one more than the slots, so its last id is dropped.
TEST_F(CooperativeLobbyTest, RecommendedHeroinesSkipWhatIsNoHeroine)
{
    const struct
    {
        const char* ids;
        int filled[3]; // 1 a portrait, 0 blank, -1 as the slot was
    } cases[] = {
        {"1001#1002", {1, 1, -1}},
        {"1001#abc#1002", {1, 0, 1}},
        {"9999#1002#1001#1002", {0, 1, 1}},
        {"1001#2x", {1, 0, -1}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.ids);
        // A single stage row, so that index 0 is the one carrying the ids of the case.
        SetStages(std::string("1,1,0,raid_name_1,raid_expl_1,40,") + c.ids + ",0,300,40\n");
        SetRaid(0, {RaidMember(Me, 0)});
        OpenLobby();
        ASSERT_EQ(recommend->RecommandSlot.size(), 3u);
        // Slots marked -1 are skipped, since no id of the case reaches them.
        for (size_t j = 0; j < 3; ++j)
            if (c.filled[j] >= 0)
                EXPECT_EQ(recommend->RecommandSlot[j]->CharacterImage->GameObject().ActiveSelf(),
                          c.filled[j] == 1)
                    << j;
        // The lobby is closed and given a few frames so that the next case opens it with its own
        // stages.
        recorder->SendMessage(M::Call_UI_Pop);
        RunFrames(4);
    }
}

// Calls RaidTeamIndex directly, without opening the lobby. Both the result and the stored value
// are checked, because falling back to the last played team also writes that team to the save.
TEST_F(CooperativeLobbyTest, TheRaidTeamIsTheStoredOneElseTheLastPlayedWhichIsStored)
{
    const struct
    {
        int32_t stored; // -1: none stored
        int32_t shown;
        const char* what;
    } cases[] = {
        {-1, 1, "a first visit: the last played team, which becomes the raid team"},
        {2, 2, "the stored raid team"},
        {5, 1, "a stored team that is no team: the last played one, stored again"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The key is removed, not set to -1, so that the case really has nothing stored.
        if (c.stored < 0)
            SaveManager::DeleteKey(SaveManager::Key::GuildRaidTeam);
        else
            SaveManager::SetInt(SaveManager::Key::GuildRaidTeam, c.stored);
        EXPECT_EQ(UIGuildCooperTeamInfo::RaidTeamIndex(*player), c.shown);
        // The default of -1 equals none of the expected teams, so a missing write would fail here.
        EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::GuildRaidTeam, -1), c.shown);
    }
}

TEST_F(CooperativeLobbyTest, TheTeamPanelShowsRankPointsAndEveryBuff)
{
    // The player ties with "third" at 0 points and is expected at rank 2, behind the one member
    // with points.
    SetRaid(1500, {RaidMember("top", 900), RaidMember(Me, 0), RaidMember("third", 0)}, {0, 15, 30});
    OpenLobby();
    EXPECT_TRUE(team->Window->ActiveSelf());
    EXPECT_EQ(TextOf(team->Rank), rank_text::RankText(2)) << "a member with 0 points still has a rank";
    EXPECT_EQ(TextOf(team->CooperPoint), GameUtil::ToPvPRatingText(0));
    ASSERT_GE(team->BuffsImage.size(), 2u);
    EXPECT_TRUE(team->BuffsImage[0]->Enabled()) << "a level-0 buff shows its level-1 icon";
    EXPECT_TRUE(team->BuffsImage[1]->Enabled());
    for (size_t b = 2; b < team->BuffsImage.size(); ++b)
        EXPECT_FALSE(team->BuffsImage[b]->Enabled()) << "no buff row or no experience entry for buff " << b + 1;
    // Opening the lobby leaves a raid team stored, the same index 1 that the test above expects
    // for the last played team.
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::GuildRaidTeam, -1), 1);

    // The member list no longer holds the player, which has to bring the rank text for 0.
    SetRaid(1500, {RaidMember("top", 900)});
    Send(M::Event_Net_UpdateGuildRaidData, raid);
    EXPECT_EQ(TextOf(team->Rank), rank_text::RankText(0)) << "not a member";
    recorder->Clear();
    team->Button->OnClick().Invoke();
    RunFrames(2);
    EXPECT_EQ(Strings(M::Call_UI_Push_Popup), std::vector<std::string>{"UIGuildRaidBuff"});
}

// The marks stay at 5000 and 20000 while the points vary. At 25000 the bar is capped at 1 but the
// count text still gives the real points.
TEST_F(CooperativeLobbyTest, ThePointBarAgainstTheLastTwoConditions)
{
    const struct
    {
        int32_t points;
        float value;
        bool arrow;
        const char* count;
    } cases[] = {
        {0, 0.0f, false, "0/20000"},
        {5000, 0.25f, true, "5000/20000"},
        {25000, 1.0f, true, "25000/20000"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.points);
        SetRaid(c.points, {RaidMember(Me, 0)});
        OpenLobby();
        EXPECT_FLOAT_EQ(bar->Value(), c.value);
        EXPECT_EQ(bar->Arrow->ActiveSelf(), c.arrow);
        EXPECT_EQ(TextOf(bar->CheckCount), c.count);
        EXPECT_EQ(TextOf(bar->Check1), GameUtil::NumberToText(5000));
        EXPECT_EQ(TextOf(bar->Check2), GameUtil::NumberToText(20000));
        recorder->SendMessage(M::Call_UI_Pop);
        RunFrames(4);
    }
    // A last stage that opens at 0 points: a full bar.
    SetStages("1,1,0,raid_name_1,raid_expl_1,40,1001,0,300,40\n");
    // With one stage at condition 0, the top is 0 and the bar is full even though the guild has no
    // points.
    SetRaid(0, {RaidMember(Me, 0)});
    OpenLobby();
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
}

} // namespace
