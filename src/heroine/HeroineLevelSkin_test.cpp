// The level tab's potions (steps, holds, the one request on release, the restore after a
// refused request) and the skin popup with its choice and new-skin mark.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_UICharacter_Leveltem_Count.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "heroine/HeroineFixture.h"
#include "heroine/UICharacterInfo.h"
#include "heroine/UICharacterInfo_Button_Skin.h"
#include "heroine/UICharacterInfo_Button_SkinList_item.h"
#include "heroine/UICharacterInfo_Level.h"
#include "heroine/UICharacterInfo_Level_List.h"
#include "heroine/UICharacterInfo_Level_ListItem.h"
#include "heroine/UICharacterInfo_SkinList.h"
#include "heroine/UI_CharacterInfo_Skin_NewNotice.h"
#include "net/Packet_HeroConsumable.h"
#include "net/Packet_HeroesSkin.h"

namespace
{

using M = MessageID;
using Item = UICharacterInfo_Level_ListItem;

/// The single line of an experience request: item id and quantity.
std::pair<int32_t, int32_t> LineOf(const engine::Payload& data)
{
    auto packet = std::dynamic_pointer_cast<Network::Packet_HeroConsumable>(data.As<Network::Packet_Base>());
    if (!packet || packet->RequestData()->items.size() != 1)
        return {0, 0};
    return {packet->RequestData()->items[0].item_id, packet->RequestData()->items[0].quantity};
}

TEST(PotionCount, EachPotionIsTakenWhileTheNeedBeforeItIsNotBelowZero)
{
    // Columns: need, experience of one potion, potions asked for, potions taken.
    const struct
    {
        int64_t need;
        int32_t exp, asked, taken;
    } cases[] = {
        {100, 50, 5, 3},    // the need runs 50, 0, -50
        {120, 50, 5, 3},    // 70, 20, -30
        {30, 1000, 5, 1},   // -970
        {100, 50, 2, 2},    // the step ends first
        {0, 50, 5, 1},      // a need of 0 still takes one
    };
    for (const auto& c : cases)
        EXPECT_EQ(UICharacterInfo_Level::CountPotions(c.need, c.exp, c.asked), c.taken) << c.need << "/" << c.exp;
}

class LevelTabTest : public heroine_testing::HeroineTest
{
protected:
    LevelTabTest()
    {
        recorder = Record({M::Request_LocalNet_Packet, M::Request_Net_Packet, M::Event_CharacterInfo_Level_Press_LevelUp,
                           M::Event_CharacterInfo_MaxLevel, M::Event_InfoUpdate_UserData,
                           M::Call_InputEvent_BackKey_ForceLock, M::Call_InputEvent_BackKey_ForceUnlock});
    }

    void Open(int32_t heroine)
    {
        BroadcastLogin();
        tab = engine::Templates::Instantiate("UI/SubUI/UICharacterInfo_TapWindow02", canvasObject);
        ASSERT_NE(tab, nullptr);
        recorder->SendMessageImmediate(M::Event_CharacterInfo_UserData, player);
        recorder->SendMessageImmediate(M::Event_CharacterInfo_SetValkyrieData, Heroine(heroine));
        RunFrames(2);
        recorder->Clear();
    }
    UICharacterInfo_Level* Controller() const { return tab->GetComponent<UICharacterInfo_Level>(); }
    Item* Potion(int32_t id) const
    {
        for (const auto& ref : tab->Find("List")->GetComponent<UICharacterInfo_Level_List>()->Pool())
            if (auto* item = dynamic_cast<Item*>(ref.Get()); item && item->ItemInfo() &&
                                                             item->ItemInfo()->LevelUpItemData->id == id)
                return item;
        return nullptr;
    }
    std::vector<std::pair<int32_t, int32_t>> Lines(M id) const
    {
        std::vector<std::pair<int32_t, int32_t>> lines;
        for (const auto& m : recorder->Messages())
            if (m.id == id)
                lines.push_back(LineOf(m.data));
        return lines;
    }
    /// The last real request.
    engine::Payload Sent() const
    {
        engine::Payload sent;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                sent = m.data;
        return sent;
    }
    void Step(int32_t potion, int32_t count)
    {
        auto step = std::make_shared<Msg_UICharacter_Leveltem_Count>();
        step->ItemData = Table_Manager::Instance().GetData<Table_Item>(potion);
        step->ItemCount = count;
        recorder->SendMessageImmediate(M::Event_CharacterInfo_Level_Press_LevelUp, step);
    }

    engine::GameObject* tab = nullptr;
    BusRecorder* recorder = nullptr;
};

TEST_F(LevelTabTest, AStepTakesNoMorePotionsThanHeld)
{
    player->SetItem(1001, 7);
    Open(1);
    Step(1001, 20);
    EXPECT_EQ(Lines(M::Request_LocalNet_Packet), (std::vector<std::pair<int32_t, int32_t>>{{1001, 7}}));
    EXPECT_EQ(player->GetItemCount(1001), 0);
    // That was the last of them: the item let go, and the seven went to the server.
    EXPECT_EQ(Lines(M::Request_Net_Packet), (std::vector<std::pair<int32_t, int32_t>>{{1001, 7}}));
}

TEST_F(LevelTabTest, AThreeSecondHoldGrowsItsStepsAndSendsTheirSumOnce)
{
    player->SetItem(1001, 2000);
    Open(1); // she needs 20,900 to reach level 30: 418 potions, more than the hold takes
    const int64_t start = engine::Time::FrameCount();
    Potion(1001)->OnPress();
    RunFrames(180);
    Potion(1001)->OnRelease();
    struct Step
    {
        double at;
        int32_t count;
    };
    std::vector<Step> steps;
    int32_t sum = 0;
    for (const auto& m : recorder->Messages())
        if (m.id == M::Event_CharacterInfo_Level_Press_LevelUp)
        {
            const auto step = m.data.As<Msg_UICharacter_Leveltem_Count>();
            steps.push_back({static_cast<double>(m.frame - start) / 60.0, step->ItemCount});
        }
    for (const auto& line : Lines(M::Request_LocalNet_Packet))
        sum += line.second;
    ASSERT_GE(steps.size(), 10u);
    EXPECT_EQ(steps[0].count, 1);
    EXPECT_LT(steps[0].at, 0.02);
    EXPECT_GE(steps[1].at, 0.5);
    for (size_t i = 1; i < steps.size(); ++i)
    {
        const double at = steps[i].at;
        const int32_t expected = at < 1.5 ? 1 : at < 2.5 ? 10 : 20;
        // A step within two frames of a half-second mark may still have the older size.
        const bool nearMark = std::abs(at - 1.5) < 0.04 || std::abs(at - 2.5) < 0.04;
        if (!nearMark)
            EXPECT_EQ(steps[i].count, expected) << "at " << at;
        if (i > 1)
            EXPECT_NEAR(steps[i].at - steps[i - 1].at, 0.2, 0.05) << "at " << at;
    }
    EXPECT_EQ(steps.back().count, 20);
    EXPECT_EQ(Lines(M::Request_Net_Packet), (std::vector<std::pair<int32_t, int32_t>>{{1001, sum}}));
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_BackKey_ForceLock), 1u);
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_BackKey_ForceUnlock), 1u);
}

TEST_F(LevelTabTest, AHoldCountsGameTime)
{
    player->SetItem(1001, 200);
    Open(1);
    engine::Time::SetTimeScale(0.0f);
    Potion(1001)->OnPress();
    RunFrames(120); // two real seconds with the game paused: the press's potion only
    EXPECT_EQ(recorder->Count(M::Event_CharacterInfo_Level_Press_LevelUp), 1u);
    engine::Time::SetTimeScale(1.0f);
    RunFrames(40);
    EXPECT_GT(recorder->Count(M::Event_CharacterInfo_Level_Press_LevelUp), 1u);
    Potion(1001)->OnRelease();
}

TEST_F(LevelTabTest, HidingLosingTheFocusOrQuittingSendsTheHeldCount)
{
    // Each way the finger's release can be lost, while potion 1001 is held.
    for (const std::string way : {"hidden", "focus", "quit"})
    {
        SCOPED_TRACE(way);
        Open(1);
        Potion(1001)->OnPress();
        RunFrames(40);
        if (way == "hidden")
            tab->SetActive(false);
        else if (way == "focus")
            engine->SetApplicationFocus(false);
        else
            engine->NotifyQuit();
        ASSERT_EQ(recorder->Count(M::Request_Net_Packet), 1u);
        EXPECT_EQ(Lines(M::Request_Net_Packet)[0].first, 1001);
        EXPECT_EQ(recorder->Count(M::Call_InputEvent_BackKey_ForceUnlock), 1u);
        engine->SetApplicationFocus(true);
        recorder->SendMessageImmediate(M::Response_Net_Packet, Sent());
        engine::GameObject::Destroy(tab);
        RunFrames(1);
    }
}

TEST_F(LevelTabTest, TheMaximumReachedMidHoldStopsTheRepeat)
{
    Heroines({Hero(1, 5, 6)}); // 100 to go: one potion of 1002
    Open(1);
    Potion(1002)->OnPress();
    RunFrames(90);
    EXPECT_EQ(Heroine(1)->Level, 6);
    EXPECT_EQ(recorder->Count(M::Event_CharacterInfo_MaxLevel), 1u);
    EXPECT_FALSE(Potion(1002)->IsPressed());
    EXPECT_EQ(recorder->Count(M::Event_CharacterInfo_Level_Press_LevelUp), 2u); // the press and the step refused
    Potion(1002)->OnRelease();
    EXPECT_EQ(Lines(M::Request_Net_Packet), (std::vector<std::pair<int32_t, int32_t>>{{1002, 1}}));
}

TEST_F(LevelTabTest, TheLastPotionUsedReleasesTheItem)
{
    player->SetItem(1003, 3);
    Open(1);
    Potion(1003)->OnPress();
    RunFrames(60);
    // The third potion went at the second repeat: the count is sent while the finger is down.
    EXPECT_EQ(Lines(M::Request_Net_Packet), (std::vector<std::pair<int32_t, int32_t>>{{1003, 3}}));
    EXPECT_TRUE(Potion(1003)->IsDisabled());
    EXPECT_FALSE(Potion(1003)->IsPressed());
    Potion(1003)->OnRelease();
    EXPECT_EQ(recorder->Count(M::Request_Net_Packet), 1u);
}

TEST_F(LevelTabTest, TheTutorialFeedsExactlyOneSmallPotion)
{
    Open(1);
    tutorial.SetPlaying(true);
    recorder->SendMessageImmediate(M::Call_Tutorial_UserPotion);
    tutorial.SetPlaying(false);
    const std::vector<std::pair<int32_t, int32_t>> one = {{1001, 1}};
    EXPECT_EQ(Lines(M::Request_LocalNet_Packet), one);
    EXPECT_EQ(Lines(M::Request_Net_Packet), one);
    // Outside a tutorial the message feeds nothing.
    recorder->SendMessageImmediate(M::Call_Tutorial_UserPotion);
    EXPECT_EQ(recorder->Count(M::Request_LocalNet_Packet), 1u);
}

TEST_F(LevelTabTest, ARefusedRequestTakesTheLocalPreviewBack)
{
    Open(1);
    Potion(1001)->OnPress();
    RunFrames(40);
    Potion(1001)->OnRelease();
    ASSERT_EQ(recorder->Count(M::Request_Net_Packet), 1u);
    ASSERT_GT(Heroine(1)->Level, 1);
    const auto sent = Sent();
    recorder->Clear();
    // Another screen's error leaves the preview alone.
    recorder->SendMessageImmediate(M::Response_Net_Error, std::static_pointer_cast<Network::Packet_Base>(
                                                              std::make_shared<Network::Packet_HeroesSkin>(1, 0)));
    EXPECT_GT(Heroine(1)->Level, 1);
    // The window moved on to another heroine meanwhile: the preview is still hers to undo.
    recorder->SendMessageImmediate(M::Event_CharacterInfo_ValkyrieData, Heroine(2));
    recorder->SendMessageImmediate(M::Response_Net_Error, sent);
    EXPECT_EQ(Heroine(1)->Level, 1);
    EXPECT_EQ(Heroine(2)->Level, 5);
    EXPECT_EQ(Heroine(1)->Exp, 0);
    EXPECT_EQ(player->GetItemCount(1001), 20);
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Event_InfoUpdate_UserData), 1u);
    EXPECT_FALSE(Controller()->IsLevelUpRequest());
    EXPECT_EQ(Potion(1001)->ItemInfo()->Count, 20);
}

// The window moves on to another heroine while the first one's request is in flight and she
// gets potions too: each heroine's preview is hers to keep or undo when her own answer comes.
TEST_F(LevelTabTest, EachHeroinesPreviewIsUndoneByHerOwnAnswer)
{
    Open(1);
    Potion(1001)->OnPress();
    RunFrames(40);
    Potion(1001)->OnRelease();
    ASSERT_EQ(recorder->Count(M::Request_Net_Packet), 1u);
    const auto first = Sent();
    const int32_t firstLevel = Heroine(1)->Level;
    ASSERT_GT(firstLevel, 1);
    recorder->SendMessageImmediate(M::Event_CharacterInfo_ValkyrieData, Heroine(2));
    RunFrames(1);
    Potion(1001)->OnPress();
    RunFrames(40);
    Potion(1001)->OnRelease();
    ASSERT_EQ(recorder->Count(M::Request_Net_Packet), 2u);
    const auto second = Sent();
    ASSERT_GT(Heroine(2)->Level, 5);
    // Her request is refused: her preview goes, the first heroine's stays.
    recorder->SendMessageImmediate(M::Response_Net_Error, second);
    EXPECT_EQ(Heroine(2)->Level, 5);
    EXPECT_EQ(Heroine(1)->Level, firstLevel);
    // The first one's answer comes and keeps hers.
    recorder->SendMessageImmediate(M::Response_Net_Packet, first);
    EXPECT_EQ(Heroine(1)->Level, firstLevel);
}

TEST_F(LevelTabTest, AnotherPotionSendsThePendingCountFirst)
{
    Open(1);
    Step(1001, 2); // held, not yet released
    Step(1002, 1);
    EXPECT_EQ(Lines(M::Request_LocalNet_Packet), (std::vector<std::pair<int32_t, int32_t>>{{1001, 2}}));
    EXPECT_EQ(Lines(M::Request_Net_Packet), (std::vector<std::pair<int32_t, int32_t>>{{1001, 2}}));
    // The new potion waits for the reply; then it is counted on its own.
    Step(1002, 1);
    EXPECT_EQ(recorder->Count(M::Request_LocalNet_Packet), 1u);
    recorder->SendMessageImmediate(M::Response_Net_Packet, Sent());
    Step(1002, 1);
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Level_Release_LevelUp);
    EXPECT_EQ(Lines(M::Request_Net_Packet), (std::vector<std::pair<int32_t, int32_t>>{{1001, 2}, {1002, 1}}));
}

// Skins ------------------------------------------------------------------------------------------

class SkinTest : public heroine_testing::HeroineTest
{
protected:
    SkinTest()
    {
        recorder = Record({M::Request_Net_Packet, M::Call_UI_Push_Popup, M::Call_UI_MessageAfterPush,
                           M::Event_CharacterInfo_SkinSelected, M::Call_UI_Pop, M::Event_CharacterInfo_ValkyrieData,
                           M::Call_Popup_ShowToast});
        player->SetValkyrieSkinIDs({2});
        Heroines({Hero(1, 5, 30, 2), Hero(3, 5, 30)});
    }

    void OpenWindow(int32_t heroine)
    {
        window = engine::Templates::Instantiate("UI/UICharacterInfo_01", canvasObject);
        recorder->SendMessageImmediate(M::Call_Info_EventUserData);
        recorder->SendMessageImmediate(M::Event_CharacterInfo_ValkyrieData, Heroine(heroine));
        RunFrames(2);
    }
    /// The skin button's click, with the popup pushed as the screen loader would.
    void OpenPopup()
    {
        recorder->Clear();
        window->Find("Window/Button_Skin")->GetComponent<UICharacterInfo_Button_Skin>()->OnClick();
        ASSERT_EQ(recorder->Count(M::Call_UI_Push_Popup), 1u);
        popup = engine::Templates::Instantiate("UI/UISkin_Popup", canvasObject);
        for (const auto& m : recorder->Messages())
            if (auto delivery = m.data.As<Msg_DeliveryData>())
                recorder->SendMessageImmediate(delivery->SendMessageID, delivery->SendMessageData);
        RunFrames(2);
        recorder->Clear();
    }
    UICharacterInfo_Button_SkinList_item* Slot(int index) const
    {
        engine::GameObject* o = popup->Find("Frame/Body/SkinList/Content/Slot_" + std::to_string(index));
        return o ? o->GetComponent<UICharacterInfo_Button_SkinList_item>() : nullptr;
    }
    std::vector<std::string> SkinPaths() const
    {
        std::vector<std::string> paths;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                paths.push_back(m.data.As<Network::Packet_Base>()->WebPath);
        return paths;
    }

    engine::GameObject* window = nullptr;
    engine::GameObject* popup = nullptr;
    BusRecorder* recorder = nullptr;
};

TEST_F(SkinTest, TheDefaultLookThenEachSkinRowByItsId)
{
    // Ids not in row order: heroine 1's rows at places 0 and 2 are skins 4 and 7.
    tables.Set<Table_Character_skin>("id,charactor_id,skin_name,image_key\n"
                                     "4,1,skin_1,a\n9,2,skin_3,b\n7,1,skin_2,c\n");
    tables.Load();
    player->SetValkyrieSkinIDs({7});
    OpenWindow(1);
    OpenPopup();
    std::vector<int32_t> skins;
    for (int i = 0; Slot(i) != nullptr; ++i)
        skins.push_back(Slot(i)->SkinIndex());
    EXPECT_EQ(skins, (std::vector<int32_t>{0, 4, 7}));
    EXPECT_FALSE(Slot(0)->DisableCheck->ActiveSelf());
    EXPECT_TRUE(Slot(1)->DisableCheck->ActiveSelf());
    EXPECT_TRUE(Slot(1)->BuyBtn->ActiveSelf());
    EXPECT_FALSE(Slot(2)->DisableCheck->ActiveSelf());
}

TEST_F(SkinTest, ChoosingSendsForOwnedSkinsOnlyAndUnlocksOnARefusal)
{
    OpenWindow(1); // she wears skin 2, which is owned; skin 1 is not
    OpenPopup();
    EXPECT_TRUE(Slot(2)->Select->ActiveSelf());
    Slot(1)->OnClick();
    EXPECT_TRUE(SkinPaths().empty());
    ASSERT_EQ(recorder->Count(M::Event_CharacterInfo_SkinSelected), 2u);
    EXPECT_FALSE(*recorder->Messages().back().data.As<bool>());
    RunFrames(20);
    // Unlocked: the worn skin chosen again still goes to the server.
    Slot(2)->OnClick();
    EXPECT_EQ(SkinPaths(), (std::vector<std::string>{"/heroes/1/skins/2"}));
    RunFrames(20);
    Slot(0)->OnClick(); // locked until the reply
    EXPECT_EQ(SkinPaths().size(), 1u);
}

TEST_F(SkinTest, TheNewSkinMarkClearsOncePicked)
{
    OpenWindow(1);
    engine::GameObject* mark = window->Find("Window/Button_Skin/SkinNewNotice/Newmark");
    EXPECT_TRUE(mark->ActiveSelf());
    OpenPopup();
    Slot(2)->OnClick();
    EXPECT_EQ(SaveManager::GetStringList(SaveManager::Key::Event_NewSkin), (std::vector<std::string>{"2"}));
    recorder->SendMessageImmediate(M::Event_CharacterInfo_ValkyrieData, Heroine(1));
    EXPECT_FALSE(mark->ActiveSelf());
    // A heroine without skins: no mark, and the button only toasts.
    recorder->SendMessageImmediate(M::Event_CharacterInfo_ValkyrieData, Heroine(3));
    EXPECT_FALSE(mark->ActiveSelf());
    RunFrames(20); // past the button's repeat guard
    recorder->Clear();
    window->Find("Window/Button_Skin")->GetComponent<UICharacterInfo_Button_Skin>()->OnClick();
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Call_UI_Push_Popup), 0u);
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowToast), 1u);
}

TEST_F(SkinTest, TheReplyRedrawsTheWindowAndClosesThePopup)
{
    OpenWindow(1);
    OpenPopup();
    Slot(0)->OnClick();
    ASSERT_EQ(SkinPaths(), (std::vector<std::string>{"/heroes/1/skins/0"}));
    const auto sent = recorder->Messages().back().data;
    Heroine(1)->SetSkin(0); // as the reply's applier does
    recorder->Clear();
    recorder->SendMessageImmediate(M::Response_Net_Packet, sent);
    const std::vector<M> expected = {M::Event_CharacterInfo_ValkyrieData, M::Event_CharacterInfo_SkinSelected,
                                     M::Call_UI_Pop};
    EXPECT_EQ(recorder->Ids(), expected);
    EXPECT_FALSE(window->GetComponent<UICharacterInfo>()->SkinName->GameObject().ActiveSelf());
}

} // namespace
