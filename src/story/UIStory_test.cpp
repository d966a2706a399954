// The story chapter screen over fixture tables: the chapters of both tabs with their locks,
// order and faction filter, the episodes with their rewards and New marks, the episode start
// and the reward claim.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "core/SceneName.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "model/testing/ModelTables.h"
#include "model/testing/PlayerBuilder.h"
#include "net/Packet_UserStories.h"
#include "story/StoryScreenFixture.h"
#include "story/StoryScreenTemplates.h"
#include "story/UIStory_List_Chapter.h"
#include "story/UIStory_List_ItemChapter.h"
#include "story/UIStory_List_ItemLowStory.h"
#include "story/UIStory_List_LowStory.h"
#include "story/UIStory_StoryWindow.h"
#include "story/UIStory_TabControl.h"
#include "story/UIStory_UnionSortList.h"
#include "story/UIStory_UnionSortListItem.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Story.h"
#include "tables/Table_Story_low.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonTemplates.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using story_testing::ID;
using story_testing::StoryScreenTest;

// Taps a locked and an open chapter in turn and counts the selection event. The recorder's count
// adds up over the whole test, so each expectation covers everything sent so far.
TEST_F(StoryScreenTest, MainChaptersLockByLevelAndALockedOneCannotBeOpened)
{
    Open();
    EXPECT_EQ(ShownChapters(), (std::vector<int32_t>{1, 2}));
    auto* locked = ItemOf<UIStory_List_ItemChapter>(2);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(Shown(locked->Able[1]));
    EXPECT_FALSE(Shown(locked->Able[0]));
    EXPECT_EQ(TextOf(locked->TMP_Condition), "Level 10");
    locked->OnClick();
    // Frames run before counting, so an event that is posted rather than sent at once would still
    // show up in the zero below.
    RunFrames(2);
    EXPECT_EQ(recorder->Count(ID::Event_Story_ChapterSeleclt), 0u);

    auto* open = ItemOf<UIStory_List_ItemChapter>(1);
    EXPECT_FALSE(Shown(open->Able[1]));
    open->OnClick();
    RunFrames(2);
    // The same tap on an open chapter does send the event, which shows that the zero above comes
    // from the lock and not from a tap that never arrives.
    EXPECT_EQ(recorder->Count(ID::Event_Story_ChapterSeleclt), 1u);
    // Back on the chapters, the locked one still takes no tap.
    Wait();
    Find<UIStory_StoryWindow>()->OnClickClose();
    RunFrames(2);
    locked->OnClick();
    RunFrames(2);
    // Still the one event from chapter 1: the trip to the story window and back has not unlocked
    // chapter 2.
    EXPECT_EQ(recorder->Count(ID::Event_Story_ChapterSeleclt), 1u);
}

// Switches to the Character tab, then flips one faction off and on again. The list is compared in
// full each time, so a wrong order fails as well as a wrong set.
TEST_F(StoryScreenTest, CharacterChaptersPutTheOpenFirstAndTheFactionFilterKeepsTheOrder)
{
    Open();
    Send(ID::Event_Story_FilterChange, engine::Payload(UIStoryFilter::Character));
    EXPECT_EQ(ShownChapters(), (std::vector<int32_t>{1, 2})) << "the change waits for the fade";
    Wait();
    // Open ones (3, 5) in table order, then the locked ones (4, 6) in reverse; 7's heroine
    // is not in the model.
    EXPECT_EQ(ShownChapters(), (std::vector<int32_t>{3, 5, 6, 4}));
    auto* brielle = ItemOf<UIStory_List_ItemChapter>(4);
    ASSERT_NE(brielle, nullptr);
    // Unlike a locked main chapter, which hides its first look, a locked heroine chapter shows
    // both looks at once.
    EXPECT_TRUE(Shown(brielle->Able[0]));
    EXPECT_TRUE(Shown(brielle->Able[1]));
    EXPECT_EQ(TextOf(brielle->TMP_Condition), "Brielle Awakening 3");

    // Taps the real toggle with this faction, so the path from the button through the filter list
    // to the chapter list is tested as a whole.
    auto toggle = [&](Type_Affiliation faction)
    {
        for (auto* t : story->GetComponentsInChildren<UIStory_UnionSortListItem>(true))
            if (t->union_Type == faction)
                t->OnClick();
        // Eight frames of 0.05 s make 0.4 s, so a second tap on the same toggle counts as a new
        // one.
        RunFrames(8, 0.05); // past the button's repeat guard
    };
    // Every faction starts checked, so the first tap unchecks Fairysong and takes away chapter 5
    // alone.
    toggle(Type_Affiliation::Fairysong);
    EXPECT_EQ(ShownChapters(), (std::vector<int32_t>{3, 6, 4}));
    toggle(Type_Affiliation::Fairysong);
    // Chapter 5 returns to its old place between 3 and 6 instead of being added at the end.
    EXPECT_EQ(ShownChapters(), (std::vector<int32_t>{3, 5, 6, 4}));
    // The collection's story button sends the tab as a number.
    Send(ID::Event_Story_FilterChange, engine::Payload(int32_t{0}));
    Wait();
    EXPECT_EQ(ShownChapters(), (std::vector<int32_t>{1, 2}));
}

// Opens the screen anew for each set of taken rewards. A chapter stays New while an open episode
// in it still holds a reward, whereas an episode's mark follows its own reward only.
TEST_F(StoryScreenTest, RewardsAndNewMarksFollowTheTakenRewards)
{
    struct Case
    {
        const char* name;
        std::vector<int32_t> rewarded;
        bool chapterNew;      // chapter 1
        bool episode11Reward; // and its New mark
    };
    // Episode 13 opens at level 9; the player is at 9. Episode 11's taken reward leaves 12
    // and 13 holding theirs.
    const std::vector<Case> cases = {
        {"nothing taken", {}, true, true},
        {"11 taken", {11}, true, false},
        {"every open one taken", {11, 12, 13}, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The previous case's screen has to go first, or two screens would answer the same
        // messages; on the first pass there is none yet.
        if (story != nullptr)
            engine::GameObject::Destroy(story);
        Open(c.rewarded);
        auto* chapter = ItemOf<UIStory_List_ItemChapter>(1);
        ASSERT_NE(chapter, nullptr);
        EXPECT_EQ(Shown(chapter->New), c.chapterNew);
        OpenChapter(1);
        auto* episode = ItemOf<UIStory_List_ItemLowStory>(11);
        ASSERT_NE(episode, nullptr);
        EXPECT_EQ(Shown(episode->New), c.episode11Reward);
        // Stops here when the slot is missing, because the next line dereferences it.
        ASSERT_TRUE(episode->Reward);
        EXPECT_EQ(episode->Reward->GameObject().ActiveSelf(), c.episode11Reward);
        // Episode 12 keeps its battle mark in every case, including the one where its reward is
        // taken.
        EXPECT_TRUE(Shown(ItemOf<UIStory_List_ItemLowStory>(12)->Battle));
    }
}

// Follows one claim through failure, retry and success. The claimed ids accumulate, so {11, 11}
// means two requests were sent and a third would lengthen the list.
TEST_F(StoryScreenTest, TheFirstScenarioEndClaimsOnceAndAFailedClaimComesAgain)
{
    Open();
    OpenChapter(1);
    Send(ID::Event_Story_ScenarioEnd, engine::Payload(Episode(11)));
    EXPECT_EQ(ClaimedStories(), (std::vector<int32_t>{11}));
    // The claim failed: nothing changed, so the next end claims again.
    Send(ID::Response_Net_Error, engine::Payload(int32_t{-1}));
    Send(ID::Event_Story_ScenarioEnd, engine::Payload(Episode(11)));
    EXPECT_EQ(ClaimedStories(), (std::vector<int32_t>{11, 11}));
    // The reply: the user state applied the taken ids before the screen sees it.
    auto reply = std::make_shared<Network::Packet_UserStories>(11);
    ASSERT_TRUE(
        reply->SetResponseJsonText(R"({"rewards":[{"type":1,"id":0,"amount":20}],"story_reward_ids":[11]})"));
    // The taken ids are set by hand before the reply is sent, as the screen reads them from the
    // player when it refreshes; in the other order episode 11 would still look unclaimed.
    player->SetStoryRewardIds({11});
    // The cast makes the payload hold a pointer to the base packet type instead of the concrete
    // one.
    Send(ID::Response_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(reply)));
    EXPECT_EQ(recorder->Count(ID::Call_Popup_ShowDialog_Reward), 1u);
    EXPECT_FALSE(Shown(ItemOf<UIStory_List_ItemLowStory>(11)->New)) << "the open chapter was refreshed";
    Send(ID::Event_Story_ScenarioEnd, engine::Payload(Episode(11)));
    Send(ID::Event_Story_ScenarioEnd);
    EXPECT_EQ(ClaimedStories(), (std::vector<int32_t>{11, 11})) << "a taken reward and no row claim nothing";
}

// Starts a scenario episode and then a battle episode on the same open chapter, checking what each
// sends and that neither takes the other's path.
TEST_F(StoryScreenTest, AScenarioFadesTheMusicIntoTheViewerAndABattleEpisodeLoadsTheBattle)
{
    Open();
    OpenChapter(1);
    ItemOf<UIStory_List_ItemLowStory>(11)->OnClick();
    RunFrames(2);
    ASSERT_EQ(recorder->Count(ID::Call_Audio_BGMFadeOut), 1u);
    EXPECT_EQ(recorder->Count(ID::Call_Audio_StopBGM), 0u) << "the music stops 0.2 s later";
    std::vector<std::string> pushed;
    std::shared_ptr<Msg_DeliveryData> viewer;
    for (const auto& m : recorder->Messages())
    {
        // Payloads differ by message, so each is read as the type its message carries and tested
        // for null before use.
        if (const auto* name = m.data.As<std::string>(); m.id == ID::Call_UI_Push && name != nullptr)
            pushed.push_back(*name);
        if (m.id == ID::Call_UI_MessageAfterPush)
            viewer = m.data.As<Msg_DeliveryData>();
        if (const auto* seconds = m.data.As<float>(); m.id == ID::Call_Audio_BGMFadeOut && seconds != nullptr)
            EXPECT_FLOAT_EQ(*seconds, 0.2f);
    }
    EXPECT_EQ(pushed, (std::vector<std::string>{"UIStoryViewer"}));
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->SendMessageID, ID::Event_Story_EnterViewer);
    EXPECT_EQ(viewer->SendMessageData.As<const Table_Story_low>(), Episode(11));
    // Five frames of 0.1 s make 0.5 s, well past the 0.2 s fade, so the stop and the fade back in
    // must both have happened by now.
    RunFrames(5, 0.1);
    EXPECT_EQ(recorder->Count(ID::Call_Audio_StopBGM), 1u);
    EXPECT_EQ(recorder->Count(ID::Call_Audio_BGMFadeIn), 1u);
    EXPECT_EQ(recorder->Count(ID::Call_Scene_Load), 0u);

    ItemOf<UIStory_List_ItemLowStory>(12)->OnClick();
    RunFrames(2);
    ASSERT_EQ(recorder->Count(ID::Call_Scene_Load), 1u);
    // Reading the last recorded message also fixes the order: the scene load comes after
    // everything else, so the message to deliver after loading is already sent by then.
    const auto* scene = recorder->Messages().back().data.As<SceneName>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(*scene, SceneName::BattleStageScene);
    std::shared_ptr<Msg_DeliveryData> afterLoad;
    for (const auto& m : recorder->Messages())
        if (m.id == ID::Call_Scene_MesssageAfterLoad)
            afterLoad = m.data.As<Msg_DeliveryData>();
    ASSERT_TRUE(afterLoad);
    EXPECT_EQ(afterLoad->SendMessageID, ID::Call_StoryBattle_LoadingStart);
    EXPECT_EQ(afterLoad->SendMessageData.As<const Table_Story_low>(), Episode(12));
    EXPECT_EQ(recorder->Count(ID::Call_UI_Push), 1u) << "only the scenario pushed the viewer";
}

// Covers a heroine the player's model does not hold: chapter and episode must show a locked state
// instead of failing on the absent heroine.
TEST_F(StoryScreenTest, AMissingHeroineLeavesHerChapterAndEpisodesLockedAndNameless)
{
    Open();
    // The slots are filled directly, since the Character tab leaves chapter 7 out of its own list.
    Find<UIStory_List_Chapter>()->CreateSlots({Chapter(7)});
    RunFrames(2);
    auto* chapter = ItemOf<UIStory_List_ItemChapter>(7);
    ASSERT_NE(chapter, nullptr);
    EXPECT_TRUE(chapter->IsLocked());
    EXPECT_TRUE(Shown(chapter->Able[1]));
    // With no heroine to ask, the name drops out and the grade falls to 0, where chapter 4 reads
    // "Brielle Awakening 3".
    EXPECT_EQ(TextOf(chapter->TMP_Condition), "Awakening 0");
    OpenChapter(7);
    auto* episode = ItemOf<UIStory_List_ItemLowStory>(106);
    ASSERT_NE(episode, nullptr);
    EXPECT_TRUE(episode->IsLocked());
    EXPECT_TRUE(Shown(episode->Ables[1]));
    EXPECT_EQ(TextOf(episode->TMP_Condition), "Awakening 0");
}

} // namespace
