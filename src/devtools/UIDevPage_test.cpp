// The developer page: the amounts it shows per tab, the second line of the change, the
// sub-selection and the one change request it lets out at a time.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "buildpaths/BuildPaths.h"
#include "game/testing/ContentPackKeys.h"
#include "core/testing/BusRecorder.h"
#include "core/MessageManager.h"
#include "devtools/UIDevPage.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "model/testing/PlayerBuilder.h"
#include "net/Packet_UserEmergency.h"
#include "tables/Table_Character.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using M = MessageID;

// Opens the page on a built player with known amounts and records the requests it sends, so that
// each test starts on the diamond tab with no change entered.
class DevPageTest : public ui_testing::UIFrameworkTest
{
protected:
    DevPageTest()
    {
        EXPECT_TRUE(game_testing::UseContentPackKeys(GC_SOURCE_DIR));
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        Table_Manager::Instance().Init(true);
        // The page below is instantiated by name, so its template has to be registered first.
        RegisterDevPageTemplates();
        recorder = Record({M::Request_Net_Packet});
        // The heroine and the item share the id 1001, so the tab alone decides what it reads: 2
        // avatars or 12 items.
        user = model_testing::PlayerBuilder().Hero({.id = 1001, .level = 10, .pieces = 7, .avatars = 2})
                   .Item(1001, 12)
                   .Gold(300)
                   .Build();
        user->SetDiamond(5000);
        page = engine::Templates::Instantiate("UI/UIOnlyDevPage")->GetComponent<UIDevPage>();
        // Gives the new objects one frame before the data arrives.
        RunFrames(1);
        page->SetUserData(user);
    }
    // The resource root is static and would otherwise carry over into the next test.
    ~DevPageTest() override { engine::Resources::SetRoot({}); }

    std::string Current() const { return page->CurrentValue->GetText(); }
    std::string Apply() const { return page->ApplyValue->GetText(); }
    // A request that was never recorded makes at() throw, which fails the test and avoids reading
    // past the end.
    std::shared_ptr<Network::Packet_UserEmergency> Sent(size_t i) const
    {
        return recorder->Messages().at(i).data.As<Network::Packet_UserEmergency>();
    }

    BusRecorder* recorder = nullptr;
    std::shared_ptr<Data_User> user;
    UIDevPage* page = nullptr;
};

TEST_F(DevPageTest, OpensOnTheDiamondTabAndStepsAddUp)
{
    EXPECT_TRUE(page->Window->ActiveSelf());
    EXPECT_EQ(page->CurrentTab(), UIDevPage::TabDiamond);
    EXPECT_EQ(Current(), "5,000");
    EXPECT_EQ(Apply(), "5,000\n<color=#FFFFFF><size=20>(0)</size></color>");
    page->ValueChanged(100);
    page->ValueChanged(10);
    EXPECT_EQ(Apply(), "5,110\n<color=#FFFFFF><size=20>(+110)</size></color>");
    // 100 + 10 - 200 leaves -90, so the change crosses zero and the plus sign goes.
    page->ValueChanged(-200);
    EXPECT_EQ(Apply(), "4,910\n<color=#FFFFFF><size=20>(-90)</size></color>");
    // Steps move only the result; the current amount stays what the account holds.
    EXPECT_EQ(Current(), "5,000");
}

// Walks through the tabs in turn, with 77 as an id outside the page's table: it reads 0 and has no
// sub-selection.
TEST_F(DevPageTest, EachTabShowsItsAmountAndOnlyTheListTabsASubSelection)
{
    const struct
    {
        int32_t tab;
        const char* amount;
        bool subSelection;
    } cases[] = {
        {UIDevPage::TabGold, "300", false},       {UIDevPage::TabItem, "0", true},
        {UIDevPage::TabValkyrieAvatar, "2", true}, {UIDevPage::TabCashDiamond, "0", false},
        {UIDevPage::TabDiamond, "5,000", false},  {77, "0", false},
    };
    for (const auto& c : cases)
    {
        // Enters a change before each tap, so the zero checked below proves a reset and not a
        // value that was 0 all along.
        page->ValueChanged(30);
        page->OnClickTap(c.tab);
        EXPECT_EQ(page->Amount(), 0) << c.tab;
        EXPECT_EQ(page->SubTapWindow->ActiveSelf(), c.subSelection) << c.tab;
        EXPECT_EQ(page->Entries().empty(), !c.subSelection) << c.tab;
        // The item tab opens on whichever row comes first in the table, so its amount is checked
        // below with a chosen item.
        if (c.tab != UIDevPage::TabItem)
            EXPECT_EQ(Current(), c.amount) << c.tab;
    }
    // The item tab lists every item row, the first one selected; another entry's amount.
    page->OnClickTap(UIDevPage::TabItem);
    EXPECT_EQ(page->Entries().size(), Table_Manager::Instance().GetDataList<Table_Item>().size());
    ASSERT_TRUE(page->GetSelectedInfo());
    EXPECT_EQ(page->GetSelectedInfo(), page->Entries().front());
    page->OnClickSubTap(1001);
    EXPECT_EQ(page->GetSelectedInfo()->ID, 1001);
    EXPECT_EQ(Current(), "12");
    // The avatar tab lists the player's heroines only.
    page->OnClickTap(UIDevPage::TabValkyrieAvatar);
    ASSERT_EQ(page->Entries().size(), user->Valkyries().size());
    // Button order differs from id order: the highest id, 101, comes first.
    EXPECT_EQ(UIDevPage::TabButtonIndex(UIDevPage::TabCashDiamond), 0);
    EXPECT_EQ(UIDevPage::TabButtonIndex(UIDevPage::TabValkyrieAvatar), 6);
    EXPECT_EQ(UIDevPage::TabButtonIndex(77), 0);
}

TEST_F(DevPageTest, FromTheItemTabToGoldTheSubSelectionHidesAndTheAmountResets)
{
    page->OnClickTap(UIDevPage::TabItem);
    EXPECT_TRUE(page->SubTapWindow->ActiveSelf());
    // This change belongs to an item and must not reach gold: the result has to read 300, not
    // 1,300.
    page->ValueChanged(1000);
    page->OnClickTap(UIDevPage::TabGold);
    EXPECT_FALSE(page->SubTapWindow->ActiveSelf());
    EXPECT_EQ(page->Amount(), 0);
    EXPECT_EQ(Apply(), "300\n<color=#FFFFFF><size=20>(0)</size></color>");
}

TEST_F(DevPageTest, OneRequestAtATimeWithTheTabsIdAndAmount)
{
    // A heroine the player does not own: her pieces read 0 and the request names her.
    int32_t unowned = 0;
    // Searches the table for a heroine without an entry in the user data, so the test does not
    // depend on a fixed id.
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Character>())
        if (!user->GetValkyrie(row->id))
        {
            unowned = row->id;
            break;
        }
    ASSERT_NE(unowned, 0);
    page->OnClickTap(UIDevPage::TabValkyriePiece);
    page->OnClickSubTap(unowned);
    EXPECT_EQ(Current(), "0");
    page->ValueChanged(40);
    page->OnClickApply();
    page->OnClickApply(); // a second quick tap
    // The page uses SendMessage, not the immediate variant, so a frame runs before the recorder is
    // read. Two taps must have left one request.
    RunFrames(1);
    ASSERT_EQ(recorder->Count(M::Request_Net_Packet), 1u);
    ASSERT_TRUE(Sent(0));
    EXPECT_EQ(Sent(0)->RequestData()->type, UIDevPage::TabValkyriePiece);
    EXPECT_EQ(Sent(0)->RequestData()->id, unowned);
    EXPECT_EQ(Sent(0)->RequestData()->amount, 40);
    EXPECT_TRUE(page->Pending());

    // The model update ends it: the amount redraws from 0 and the next request may go.
    page->UpdateUserData(user);
    EXPECT_FALSE(page->Pending());
    EXPECT_EQ(page->Amount(), 0);
    page->OnClickTap(UIDevPage::TabDiamond);
    page->ValueChanged(110);
    page->OnClickApply();
    RunFrames(1);
    ASSERT_EQ(recorder->Count(M::Request_Net_Packet), 2u);
    EXPECT_EQ(Sent(1)->RequestData()->type, UIDevPage::TabDiamond);
    // The heroine chosen on the piece tab must not leak into a currency request, so the id is back
    // to 0.
    EXPECT_EQ(Sent(1)->RequestData()->id, 0);
    EXPECT_EQ(Sent(1)->RequestData()->amount, 110);
}

TEST_F(DevPageTest, TheErrorOfItsOwnRequestLetsTheNextOneGo)
{
    page->ValueChanged(10);
    page->OnClickApply();
    RunFrames(1);
    // Kept so the same object can be handed back with the error, as the page compares pointers and
    // not contents.
    const auto sent = Sent(0);
    // Another screen's error leaves the mark.
    MessageManager::SendMessageImmediate(M::Response_Net_Error, std::make_shared<Network::Packet_UserEmergency>());
    // That packet had the right type but was a different object, so the page goes on waiting.
    EXPECT_TRUE(page->Pending());
    MessageManager::SendMessageImmediate(M::Response_Net_Error, sent);
    EXPECT_FALSE(page->Pending());
    // Applies again without entering a step, since the error releases the request but does not
    // reset the change of 10.
    page->OnClickApply();
    RunFrames(1);
    EXPECT_EQ(recorder->Count(M::Request_Net_Packet), 2u);
}

} // namespace
