// The tower lobby and its unlock popup over fixture towers: the free-unlock count, the free
// and paid steps, confirms and cancels of another tower, the unlock that removes one cover in
// place, the new-tower tutorial on tower 1 and a failed unlock (the tower pictures are checked on the
// pack's screenshots).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_TowerSeasonDateInfo.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"
#include "modes/TowerFixture.h"
#include "modes/UIPhantomTower_LobbyPopup.h"
#include "modes/UIPhantom_Popup_YesButton.h"
#include "modes/UIPhantom_Lobby_List.h"
#include "modes/UIPhantom_Lobby_ListItem.h"
#include "modes/Msg_TowerOpenPopUp.h"
#include "net/Packet_TowerOpen.h"
#include "ui/UIMaterialString.h"
#include "ui/testing/GameLogRecorder.h"

namespace
{

using M = MessageID;

// The recorder stands in for the window stack: pushes and pops are noted but open and close
// nothing. The tests therefore open the next window and destroy the old one themselves, and check
// the requests for it in between.
class TowerLobbyTest : public tower_testing::TowerTest
{
protected:
    UIPhantom_Lobby_List* OpenLobby()
    {
        // Returns the list and not the window, whose root lies above it. The player is handed over
        // by a direct call, with frames before it for the window to start and after it for the
        // items to be built.
        engine::GameObject* window = engine::Templates::Instantiate("UI/UIIllusion_Tower", canvasObject);
        auto* list = window->GetComponentInChildren<UIPhantom_Lobby_List>();
        RunFrames(2);
        list->SetUserData(player);
        RunFrames(2);
        return list;
    }
    UIPhantom_Lobby_ListItem* Item(UIPhantom_Lobby_List& list, int32_t towerID)
    {
        // The pool holds items by their general type, hence the cast. A tower without an item
        // gives nullptr, which callers have to check.
        for (const auto& item : list.Pool())
            if (auto* tower = dynamic_cast<UIPhantom_Lobby_ListItem*>(item.Get()); tower && tower->TowerID() == towerID)
                return tower;
        return nullptr;
    }
    /// A popup on tower `towerID`, filled as the window stack delivers its after-push message.
    UIPhantomTower_LobbyPopup* OpenPopup(int32_t towerID, bool firstOpen)
    {
        // The message is delivered at once and not with a later frame, so the popup needs its
        // frame to start before it can hear it.
        engine::GameObject* window = engine::Templates::Instantiate("UI/UITower_Lobby_PopUp", canvasObject);
        RunFrames(1);
        auto open = std::make_shared<Msg_TowerOpenPopUp>();
        open->Tower_Info = std::make_shared<UIPhantomTowerInfo>(UIPhantomTowerInfo{player->GetTower(towerID), player});
        // Picks the step: true opens the free step with the rewards, false the paid step with the
        // price.
        open->IsFirstOpen = firstOpen;
        recorder->SendMessageImmediate(M::Event_PhantomTower_EnterPopup, open);
        RunFrames(1);
        return window->GetComponent<UIPhantomTower_LobbyPopup>();
    }
    // A reference that was never bound reads as "-", so a missing label fails the comparison
    // instead of crashing the test.
    static std::string Text(const engine::Ref<engine::ui::Text>& text) { return text ? text->GetText() : "-"; }
    std::vector<std::string> Paths() const
    {
        std::vector<std::string> paths;
        // Takes packets of any type through their base, so an expected list of one path also
        // proves that no other request went out.
        for (const auto& data : Sent(M::Request_Net_Packet))
            if (const auto packet = data.As<Network::Packet_Base>())
                paths.push_back(packet->WebPath);
        return paths;
    }
    std::shared_ptr<Msg_TowerOpenPopUp> LastReopen() const
    {
        // The message to send after a push is wrapped in a Msg_DeliveryData, so the inner ID is
        // checked before the inner payload is read. The last match wins, and null means the popup
        // was not asked for again.
        std::shared_ptr<Msg_TowerOpenPopUp> found;
        for (const auto& data : Sent(M::Call_UI_MessageAfterPush))
            if (const auto after = data.As<Msg_DeliveryData>(); after && after->SendMessageID == M::Event_PhantomTower_EnterPopup)
                found = after->SendMessageData.As<Msg_TowerOpenPopUp>();
        return found;
    }
};

TEST_F(TowerLobbyTest, FreeUnlocksLeftAreTheSettingLessTheOpenTowersNeverBelowZero)
{
    struct Case
    {
        int32_t free;
        std::vector<int32_t> open;
        const char* shown;
    };
    // 2 - 1 = 1, 1 - 0 = 1 and 1 - 1 = 0. The last case would give 1 - 3 = -2 and has to show 0.
    for (const Case& c : {Case{2, {1}, "1"}, Case{1, {}, "1"}, Case{1, {1}, "0"}, Case{1, {1, 2, 3}, "0"}})
    {
        SCOPED_TRACE(std::string(c.shown) + " of " + std::to_string(c.free));
        GameDefine::Instance().ServerSetting.tower_unlock_free = c.free;
        // A new player for each case, so towers opened by an earlier one do not count. The user
        // must point to it before the lobby opens.
        player = LoggedIn(3);
        user->User = player;
        Towers(c.open);
        UIPhantom_Lobby_List* list = OpenLobby();
        ASSERT_EQ(list->Pool().size(), 3u) << "one item per tower, side by side";
        EXPECT_EQ(list->FreeCount->GetComponent<engine::ui::Text>()->GetText(), c.shown);
        // At least one and not exactly one, because the recorder is not cleared between the cases.
        EXPECT_GE(recorder->Count(M::Request_TowerSeason_DateInfo), 1u);
        EXPECT_GE(recorder->Count(M::Call_TowerSeason_EnableAutoMaintenanceCheck), 1u);
        // The list sits on a child of the window, so its parent is destroyed to take the rest of
        // the window with it.
        engine::GameObject::Destroy(list->GameObject().Parent());
        RunFrames(1);
    }
}

TEST_F(TowerLobbyTest, TheFreeStepSendsAtOnceWhileAFreeUnlockIsLeftAndLeadsToThePaidStepWhenNone)
{
    struct Case
    {
        const char* name;
        int32_t free;
        std::vector<int32_t> open;
        // Decided by what is left: 2 - 1 = 1 unlock sends at once, 1 - 1 = 0 goes on to the paid
        // step.
        bool paidStepNext; // the first confirm reopens the popup in the paid step
    };
    for (const Case& c : {Case{"two free, one open", 2, {1}, false}, Case{"one free, one open", 1, {1}, true}})
    {
        SCOPED_TRACE(c.name);
        GameDefine::Instance().ServerSetting.tower_unlock_free = c.free;
        player = LoggedIn(3);
        // Fewer than the price of 300, so the paid step has a shortage to show.
        player->SetPDiamond(100);
        Towers(c.open);
        recorder->Clear();
        UIPhantomTower_LobbyPopup* popup = OpenPopup(2, true);
        EXPECT_FALSE(popup->PaidStep());
        EXPECT_EQ(Text(popup->TMP_Check), "Open?");
        EXPECT_EQ(Text(popup->TMP_Notice), "2,000 ~ 2,000");
        EXPECT_TRUE(popup->Reward->ActiveSelf());
        EXPECT_FALSE(popup->Paid->ActiveSelf());

        // Finds the button by its path in the template; renaming an object on that path breaks
        // this lookup.
        popup->GameObject().Find("Frame/Body/Button_Yes")->GetComponent<UIPhantom_Popup_YesButton>()->OnClick();
        RunFrames(2);
        if (!c.paidStepNext)
        {
            EXPECT_EQ(Paths(), std::vector<std::string>{"/tower/towers/2"});
            engine::GameObject::Destroy(&popup->GameObject());
            RunFrames(1);
            continue;
        }
        EXPECT_TRUE(Paths().empty()) << "the first opening without a free unlock sends nothing";
        // Going to the paid step takes a pop, a push of the same window and a message after the
        // push with IsFirstOpen false. The popup does not switch its step in place.
        EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u);
        ASSERT_EQ(Sent(M::Call_UI_Push_Popup).size(), 1u);
        EXPECT_EQ(*Sent(M::Call_UI_Push_Popup)[0].As<std::string>(), "UITower_Lobby_PopUp");
        const auto reopen = LastReopen();
        ASSERT_TRUE(reopen);
        EXPECT_FALSE(reopen->IsFirstOpen);
        engine::GameObject::Destroy(&popup->GameObject());
        RunFrames(1);

        // The paid step: the price against the paid diamonds, red when short, and the time
        // left from the tower clock.
        recorder->Clear();
        // Plays the window stack's part and opens what was just requested.
        popup = OpenPopup(2, false);
        ASSERT_TRUE(popup->PaidStep());
        EXPECT_EQ(Text(popup->TMP_Check), "Pay?");
        EXPECT_TRUE(popup->Paid->ActiveSelf());
        EXPECT_FALSE(popup->Reward->ActiveSelf());
        const auto* cost = popup->Cost->GetComponent<engine::ui::Text>();
        // Owned diamonds first, then the price: 100 of 300 is short, hence the red below.
        EXPECT_EQ(cost->GetText(), "100/300");
        EXPECT_EQ(cost->GetColor(), engine::Color(1, 0, 0, 1));
        EXPECT_EQ(recorder->Count(M::Request_TowerSeason_DateInfo), 1u);
        auto date = std::make_shared<Msg_TowerSeasonDateInfo>();
        // 2880 + 180 + 4 = 3064 minutes, which the notice splits back into 2 days, 3 hours and 4
        // minutes.
        date->SeasonReminingMinute = 2 * 1440 + 3 * 60 + 4;
        recorder->SendMessageImmediate(M::Response_TowerSeason_DateInfo, date);
        EXPECT_EQ(Text(popup->TMP_Notice), "2d 3h 4m");
        popup->GameObject().Find("Frame/Body/Button_Yes")->GetComponent<UIPhantom_Popup_YesButton>()->OnClick();
        RunFrames(2);
        // The request goes out with 100 diamonds against 300: the popup marks the shortage but
        // leaves the decision to the reply.
        EXPECT_EQ(Paths(), std::vector<std::string>{"/tower/towers/2"}) << "sent whatever the diamonds";
        engine::GameObject::Destroy(&popup->GameObject());
        RunFrames(1);
    }
}

TEST_F(TowerLobbyTest, TheFreeStepListsTheTowersRewardGroup)
{
    UIPhantomTower_LobbyPopup* popup = OpenPopup(1, true);
    EXPECT_EQ(popup->ShownRewards(), (std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {9, 1006}}));
    // One child per listed reward, so the two views of the list agree.
    EXPECT_EQ(popup->RewardList->ChildCount(), 2u);
    EXPECT_EQ(Text(popup->TMP_Notice), "100 ~ 1,500");
}

TEST_F(TowerLobbyTest, AConfirmOrCancelOfAnotherTowerChangesNothing)
{
    // Leaves a free unlock for tower 2, so a confirm wrongly taken as its own would send a request
    // and show up in Paths.
    GameDefine::Instance().ServerSetting.tower_unlock_free = 2;
    OpenPopup(2, true);
    recorder->Clear();
    // The payload is the tower's ID. 3 is not the open popup's tower, so neither message may send
    // or close anything.
    for (M id : {M::Event_PhantomTower_Click_LobbyPopup, M::Event_PhantomTower_Cancel_LobbyPopup})
        recorder->SendMessageImmediate(id, 3);
    RunFrames(2);
    EXPECT_TRUE(Paths().empty());
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 0u);
    recorder->SendMessageImmediate(M::Event_PhantomTower_Cancel_LobbyPopup, 2);
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u) << "its own tower's cancel closes it";
}

TEST_F(TowerLobbyTest, AnUnlockRemovesThatTowersCoverInPlaceAndRedrawsTheCount)
{
    UIPhantom_Lobby_List* list = OpenLobby();
    // Kept from before the unlock, to be compared with the item found afterwards.
    UIPhantom_Lobby_ListItem* second = Item(*list, 2);
    UIPhantom_Lobby_ListItem* third = Item(*list, 3);
    ASSERT_TRUE(second && third);
    EXPECT_TRUE(second->Lock->ActiveSelf());
    UIPhantomTower_LobbyPopup* popup = OpenPopup(2, true);
    // The lobby and the popup are both open now, and both hear the reply. Clearing here keeps
    // their opening messages out of the counts.
    recorder->Clear();

    // The reply has opened the tower in the model before the screens hear it.
    player->GetTower(2)->SetOpen(true);
    recorder->SendMessageImmediate(M::Response_Net_Packet, std::make_shared<Network::Packet_TowerOpen>(2));
    RunFrames(2);
    // One reply leads to the popup's pop, the push of the unlock window and the animation message
    // with the tower's ID.
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u);
    ASSERT_EQ(Sent(M::Call_UI_Push_Popup).size(), 1u);
    EXPECT_EQ(*Sent(M::Call_UI_Push_Popup)[0].As<std::string>(), "UIContentsUnlock");
    ASSERT_EQ(Sent(M::Event_Call_TowerOpenAnimation).size(), 1u);
    EXPECT_EQ(*Sent(M::Event_Call_TowerOpenAnimation)[0].As<int32_t>(), 2);
    EXPECT_FALSE(second->Lock->ActiveSelf());
    EXPECT_TRUE(third->Lock->ActiveSelf());
    // The same pointer proves that the item was changed in place; a rebuilt list could look the
    // same and still fail here.
    EXPECT_EQ(Item(*list, 2), second) << "the row is not rebuilt";
    EXPECT_EQ(list->FreeCount->GetComponent<engine::ui::Text>()->GetText(), "0");
    engine::GameObject::Destroy(&popup->GameObject());
    RunFrames(1);
}

TEST_F(TowerLobbyTest, TheTutorialOpensConfirmsAndEntersTowerOneWithoutTaps)
{
    UIPhantom_Lobby_List* list = OpenLobby();
    recorder->Clear();
    // The three tutorial messages carry no tower, so the items and the popup must work out for
    // themselves that tower 1 is meant.
    recorder->SendMessage(M::Call_Tutorial_NewTower_EnterPopup);
    RunFrames(2);
    ASSERT_EQ(Sent(M::Call_UI_Push_Popup).size(), 1u) << "only tower 1 reacts";
    EXPECT_EQ(*Sent(M::Call_UI_Push_Popup)[0].As<std::string>(), "UITower_Lobby_PopUp");
    const auto open = LastReopen();
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->IsFirstOpen);
    EXPECT_EQ(open->Tower_Info->TowerData->TowerID(), 1);

    // The push above was merely recorded, so the popup is opened here before the tutorial confirms
    // it.
    OpenPopup(1, true);
    recorder->Clear();
    recorder->SendMessage(M::Call_Tutorial_NewTower_LockTower);
    RunFrames(3);
    EXPECT_EQ(Paths(), std::vector<std::string>{"/tower/towers/1"});

    // Stands in for the server's reply: entering is tested on a tower that is already open.
    player->GetTower(1)->SetOpen(true);
    recorder->Clear();
    recorder->SendMessage(M::Call_Tutorial_NewTower_Enter);
    RunFrames(2);
    ASSERT_EQ(Sent(M::Call_UI_Push).size(), 1u);
    EXPECT_EQ(*Sent(M::Call_UI_Push)[0].As<std::string>(), "UIPhantomTower");
    std::shared_ptr<UIPhantomTowerInfo> entered;
    // Other messages may wait for a push as well, so the enter message is picked out by its ID.
    // Its payload is the type the floors screen is entered with.
    for (const auto& data : Sent(M::Call_UI_MessageAfterPush))
        if (const auto after = data.As<Msg_DeliveryData>(); after && after->SendMessageID == M::Event_PhantomTower_Enter)
            entered = after->SendMessageData.As<UIPhantomTowerInfo>();
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->TowerData->TowerID(), 1);
    (void)list;
}

TEST_F(TowerLobbyTest, AFailedUnlockKeepsThePopupInItsStepAndLogsItsLine)
{
    // Created before the failure, so that the line is logged while the recorder exists.
    ui_testing::GameLogRecorder log;
    GameDefine::Instance().ServerSetting.tower_unlock_free = 0;
    UIPhantomTower_LobbyPopup* popup = OpenPopup(2, false);
    ASSERT_TRUE(popup->PaidStep());
    recorder->Clear();
    recorder->SendMessageImmediate(M::Response_Net_Error, std::make_shared<Network::Packet_TowerOpen>(2));
    RunFrames(2);
    EXPECT_EQ(log.Count("TowerOpen Packet Error"), 1u);
    // No pop and no change of step: the popup stays on the price, where the player can confirm
    // again or cancel.
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 0u);
    EXPECT_TRUE(popup->PaidStep());
    EXPECT_TRUE(popup->Paid->ActiveSelf());
}

} // namespace
