// Content locks: locked, ready and open, and what a tap does in each.

#include <gtest/gtest.h>

#include "core/Msg_NavigationGotoUnlockContents.h"
#include "model/Data_User.h"
#include "model/TutorialDataManager.h"
#include "model/testing/ModelTables.h"
#include "net/Packet_UserTutorials.h"
#include "tables/Table_Contents_open_info.h"
#include "ui/UICommonContentsLock.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using State = UICommonContentsLock::State;

// Drives a lock with a small table and a settable account level, recording what taps send. Each
// lock gets its state through SetUserData, so a test can check it right after calling Level.
class ContentsLockTest : public ui_testing::UIFrameworkTest
{
protected:
    ContentsLockTest()
    {
        // The tutorial record is a singleton, so it is emptied to keep openings from one test out
        // of the next.
        TutorialDataManager::Instance().SetTutorials({});
        // The rows limit by account level: 10, 20, 1 and 1. Only row 12 has a navigation target,
        // so it alone leads to a navigation request, while row 10 leads to the popup and row 20 to
        // neither.
        tables.Set<Table_Contents_open_info>("id,limit_type,limit_value,limit_string,result_navigation,tooltip_id,"
                                             "enter_tutorial_id,sub_tutorial_id\n"
                                             "10,1,10,lock_piece,0,0,0,0\n"
                                             "12,1,20,lock_pvp,55,3,0,0\n"
                                             "19,1,1,lock_auto,0,0,0,0\n"
                                             "20,1,1,lock_tower,0,0,0,31\n");
        tables.Load();
        UseTexts({{"KO", "lock_pvp\tPvP at 20\npopup_msg_shop_exchange_pvp\tFinish the arena guide\n"}});
        recorder = Record({MessageID::Call_Popup_ShowToast, MessageID::Call_UI_Push_Popup,
                           MessageID::Call_Navigation_GotoUnlockContents});
        // Recorded apart from the UI messages, so that checks on exact message lists are not
        // disturbed by server requests.
        packets = Record({MessageID::Request_Net_Packet});
    }

    /// The completed lists sent to the server, one per request.
    std::vector<std::vector<int32_t>> SentTutorials() const
    {
        std::vector<std::vector<int32_t>> out;
        // A request carrying another kind of packet gives null here and is left out.
        for (const auto& m : packets->Messages())
            if (const auto packet = m.data.As<Network::Packet_UserTutorials>())
                out.push_back(packet->RequestData()->SentTutorials());
        return out;
    }

    UICommonContentsLock* MakeLock(Type_Contents content, bool autoOpen = false)
    {
        engine->BeginBuild();
        auto* object = engine::GameObject::Create("Lock");
        auto* lockIcon = engine::GameObject::Create("LockIcon", object);
        auto* ready = engine::GameObject::Create("Ready", object);
        auto* window = engine::GameObject::Create("Window", object);
        auto* off = engine::GameObject::Create("Off", object);
        // Must start hidden, because a tap takes a visible OpenReady object as the ready state.
        ready->SetActive(false);
        auto* lock = object->AddComponent<UICommonContentsLock>();
        lock->Content = content;
        lock->AutoOpen = autoOpen;
        lock->Lock = lockIcon;
        lock->OpenReady = ready;
        lock->Window = window;
        lock->LockOffObjects = {off};
        // Content and the object references are assigned before this point, since the lock looks
        // up its row by Content when created.
        engine->EndBuild();
        RunFrames(1);
        return lock;
    }

    // Setting the user data runs UpdateLock at once, so no frame is needed between this and a
    // check.
    void Level(UICommonContentsLock* lock, int32_t level)
    {
        user->User->SetLevel(level);
        lock->SetUserData(user->User);
    }

    void Tap(UICommonContentsLock* lock)
    {
        lock->OnClick();
        RunFrames(25); // past the button's repeat guard

    }

    model_testing::FixtureTables tables;
    BusRecorder* recorder = nullptr;
    BusRecorder* packets = nullptr;
};

TEST_F(ContentsLockTest, AccountLevelLockOpensOnTheTapForGood)
{
    auto* lock = MakeLock(Type_Contents::ProductPiece); // row 10: level 10
    // One level below the limit and then exactly on it, to pin down that the limit is inclusive.
    Level(lock, 9);
    EXPECT_EQ(lock->CurrentState(), State::Locked);
    EXPECT_TRUE(lock->Lock->ActiveSelf());
    EXPECT_FALSE(lock->LockOffObjects[0]->ActiveSelf());
    Level(lock, 10);
    EXPECT_EQ(lock->CurrentState(), State::Ready);
    EXPECT_TRUE(lock->OpenReady->ActiveSelf());

    Tap(lock);
    // Row 10 has navigation 0, so the tap pushes the popup instead of navigating.
    ASSERT_EQ(recorder->Ids(), std::vector<MessageID>{MessageID::Call_UI_Push_Popup});
    EXPECT_EQ(*recorder->Messages()[0].data.As<std::string>(), "UIContentsUnlock");
    EXPECT_EQ(lock->CurrentState(), State::Open);
    EXPECT_TRUE(lock->LockOffObjects[0]->ActiveSelf());
    EXPECT_TRUE(TutorialDataManager::Instance().IsCompleteContentOpenTutorial(10));
    EXPECT_EQ(SentTutorials(), std::vector<std::vector<int32_t>>{{10}}) << "the opening reaches the server";

    // Open for good: later updates keep it open, and further taps go to the content.
    recorder->Clear();
    Level(lock, 10);
    EXPECT_EQ(lock->CurrentState(), State::Open);
    // The lock is open and its ready object hidden, so OnClickImpl returns before it sends or
    // records anything.
    Tap(lock);
    EXPECT_TRUE(recorder->Ids().empty());
    EXPECT_EQ(SentTutorials().size(), 1u);
}

TEST_F(ContentsLockTest, AutoPlayIsOpenAtOnce)
{
    auto* lock = MakeLock(Type_Contents::AutoPlay);
    // Row 19 asks for level 1, so the condition is met. Nothing was presented beforehand, yet the
    // ready step is skipped.
    Level(lock, 1);
    EXPECT_EQ(lock->CurrentState(), State::Open);
}

TEST_F(ContentsLockTest, ReadyTowerWithoutResultTargetOnlyRecordsTheOpening)
{
    auto* lock = MakeLock(Type_Contents::New_Tower);
    Level(lock, 5);
    ASSERT_EQ(lock->CurrentState(), State::Ready);
    Tap(lock);
    // Row 20 has navigation 0, which for the tower means no popup and no navigation. Its sub
    // tutorial 31 stays unused, and the id recorded is that of the row, 20.
    EXPECT_TRUE(recorder->Ids().empty());
    EXPECT_TRUE(TutorialDataManager::Instance().IsCompleteContentOpenTutorial(20));
    EXPECT_EQ(SentTutorials(), std::vector<std::vector<int32_t>>{{20}});
    EXPECT_EQ(lock->CurrentState(), State::Open);
}

TEST_F(ContentsLockTest, LockedTapsTellWhy)
{
    // Both locks are at level 5 against a limit of 20 and differ only in AutoOpen. The plain one
    // shows the row's own text, the automatic one the arena text.
    auto* plain = MakeLock(Type_Contents::PvP);
    Level(plain, 5);
    Tap(plain);
    auto* automatic = MakeLock(Type_Contents::PvP, true);
    Level(automatic, 5);
    Tap(automatic);
    ASSERT_EQ(recorder->Messages().size(), 2u);
    EXPECT_EQ(*recorder->Messages()[0].data.As<std::string>(), "PvP at 20");
    EXPECT_EQ(*recorder->Messages()[1].data.As<std::string>(), "Finish the arena guide");
}

TEST_F(ContentsLockTest, ReadyContentWithResultTargetGoesThere)
{
    auto* lock = MakeLock(Type_Contents::PvP);
    Level(lock, 20);
    // At level 20 row 12 is ready. Its navigation 55 is at least 1, so the tap sends a navigation
    // request with the row's tooltip 3 rather than the popup.
    Tap(lock);
    ASSERT_EQ(recorder->Ids(), std::vector<MessageID>{MessageID::Call_Navigation_GotoUnlockContents});
    const auto request = recorder->Messages()[0].data.As<Msg_NavigationGotoUnlockContents>();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->Navigation, Type_Navigation::PvP);
    EXPECT_EQ(request->Tooltip, 3);
}

} // namespace
