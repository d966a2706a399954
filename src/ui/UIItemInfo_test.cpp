// The item information popup, its place lists and the bag, on their templates, with fixture
// tables of their own.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ID_Currency.h"
#include "core/MessageManager.h"
#include "core/Msg_ItemInfo.h"
#include "game/testing/GameTestSupport.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/HeroInfo.h"
#include "ui/ItemInfoTemplates.h"
#include "ui/UIBag_ListSlot.h"
#include "ui/UIBag_List_ItemSlot.h"
#include "ui/UIBag_SelectedItem.h"
#include "ui/UIBag_Tabs.h"
#include "ui/UICommonNaviation_Button.h"
#include "ui/UICommonItemNaviationItem.h"
#include "ui/UICommonItemNavigationList.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonTemplates.h"
#include "ui/UIItemInfo.h"
#include "ui/testing/GameLogRecorder.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using M = MessageID;
using Tab = UIBag_ListSlot::TabType;

// Builds one table row in which just the id and the grade vary, so a test that orders heroines
// depends on these two values alone.
std::string CharacterRow(int id, int grade)
{
    return std::to_string(id) + ",1," + std::to_string(grade) +
           ",101,10011,10012,10013,10014,10015,2001,2002,aster,1001,,,hero_name,a,h,w,b,bl,st,l1,l2,d1,d2,s,"
           "hero_first,cv,12,12\n";
}

class ItemInfoTest : public ui_testing::UIFrameworkTest
{
protected:
    // Templates are registered before any test calls Make, and the player gets its items here. The
    // tables are members, so they are already in place when this body runs.
    ItemInfoTest()
    {
        RegisterCommonWidgetTemplates();
        RegisterItemInfoTemplates();
        UseTexts({{"KO", "ui_attack\t공격력\nui_defence\t방어력\nenchant_expl\t장비에 붙이는 주문서\n"
                         "item_2000\t강화석\nitem_expl\t재료\n"}});
        user = std::make_shared<Data_User>();
        // 1234 shows the thousands separator. Items 7000 and 5000 have table rows but are not
        // given to the player, so no bag tab may list them.
        user->SetItem(2000, 1234);
        user->SetItem(3001, 3);
        user->SetItem(6005, 1);
        user->SetItem(4000, 2);
        // Just these three messages are recorded, so a test can compare the whole recorded list
        // without noise from other traffic.
        recorder = Record({M::Call_UI_Pop, M::Event_Bag_SelectItem, M::Call_Navigation_Goto});
    }

    // Pieces go into soul and tokens into avatar. In the bag a heroine's pieces appear as type 8
    // and her tokens as type 9, and an amount of 0 gives no entry.
    void AddHeroine(int id, int pieces, int tokens)
    {
        Network::HeroInfo hero;
        hero.hero_id = id;
        hero.level = 1;
        hero.soul = pieces;
        hero.avatar = tokens;
        user->SetValkyrieInfo(hero, false);
    }

    // Returns null when the template or the component is not found, which tests check before use.
    // A frame runs before the lookup, and inactive children are searched as well, so a hidden part
    // of the template is still found.
    template <class T> T* Make(const std::string& name)
    {
        engine::GameObject* o = engine::Templates::Instantiate("UI/" + name, canvasObject);
        RunFrames(1);
        return o != nullptr ? o->GetComponentInChildren<T>(true) : nullptr;
    }

    // Delivers before returning, so the direct effect of a handler can be checked on the next
    // line. What a handler queues itself needs a RunFrames first.
    static void Send(MessageID id, engine::Payload data = {})
    {
        MessageManager::Instance().SendImmediate(id, nullptr, data);
    }

    // Reduces the grid to type and id pairs, so content and order are compared in a single
    // expectation.
    static std::vector<std::pair<int, int>> Entries(const UIBag_ListSlot& grid)
    {
        std::vector<std::pair<int, int>> entries;
        for (const auto& item : grid.Items())
            entries.emplace_back(item->Type, item->Id);
        return entries;
    }

    // Must stay above the tables, which are built from it: members are initialised in the order of
    // their declaration.
    game_testing::TempResources resources{"item_info"};
    // In the item rows the use places stand just before the get places: 3001 has "34" and "12",
    // one of each, while 2000 leaves the first empty and has "12#13", two places to get it and
    // none to use it.
    game_testing::FixtureTables tables{
        resources,
        {
            {"Item", "2000,1,item_2000,item_expl,icon_2000,0,0,0,,12#13,1,0,10\n"
                     "4000,1,item_4000,item_expl,icon_4000,0,0,0,,,1,0,10\n"
                     "3001,1,item_3001,item_expl,icon_3001,0,0,0,34,12,2,0,10\n"
                     "6005,1,item_6005,item_expl,icon_6005,0,0,0,,,2,1,10\n"
                     "7000,1,item_7000,item_expl,icon_7000,0,0,0,,,3,0,10\n"
                     "5000,1,item_5000,item_expl,icon_5000,0,0,0,,,,0,10\n"},
            {"Enchant", "77,enchant_name,1,1,1,30,2,-5,0,0,0,0,100,0,0,icon_enchant,,,enchant_info,enchant_expl,\n"},
            {"Character", CharacterRow(1003, 3) + CharacterRow(1005, 5) + CharacterRow(1004, 5)},
        }};
    std::shared_ptr<Data_User> user;
    BusRecorder* recorder = nullptr;
};

TEST_F(ItemInfoTest, ItemWithoutPlacesAndHeldAmounts)
{
    auto* info = Make<UIItemInfo>("UIItemInfo");
    ASSERT_NE(info, nullptr);
    // With the model already there, each request in the loop below draws at once and needs no
    // frame.
    Send(M::Event_Info_UserData, user);
    struct Case
    {
        int type, id;
        const char* count;
        bool countShown;
        int getPlaces, usePlaces;
    };
    // Gold comes last on purpose of the check: three counts have been shown by then, so a count
    // left over from the item before would be noticed.
    const Case cases[] = {
        {ID_Currency::Item, 4000, "2", true, 0, 0},     // no place lists
        {ID_Currency::Item, 2000, "1,234", true, 2, 0}, // "12#13"
        {ID_Currency::Item, 3001, "3", true, 1, 1},
        {ID_Currency::Gold, 0, "", false, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.id);
        Send(M::Call_ItemInfo_Info, std::make_shared<Msg_ItemInfo>(Msg_ItemInfo{c.type, c.id}));
        EXPECT_EQ(info->ItemCount->GetText(), c.count);
        EXPECT_EQ(info->ItemCountText->ActiveSelf(), c.countShown);
        EXPECT_EQ(info->NavigationList->DataCount(), c.getPlaces);
        EXPECT_EQ(info->UseNavigationList->DataCount(), c.usePlaces);
        EXPECT_EQ(info->ItemSlot->ShownItemID(), c.id);
    }
}

// Sends the item before the model, the reverse of the test above, to cover the other order of
// arrival.
TEST_F(ItemInfoTest, EnchantScrollListsItsStatsInTheirColours)
{
    auto* info = Make<UIItemInfo>("UIItemInfo");
    ASSERT_NE(info, nullptr);
    Send(M::Call_ItemInfo_Info, std::make_shared<Msg_ItemInfo>(Msg_ItemInfo{ID_Currency::Enchant, 77}));
    EXPECT_EQ(info->ItemExplanation->GetText(), "") << "nothing before the player model";
    Send(M::Event_Info_UserData, user);
    // The row has the pairs 1:30 and 2:-5 and two zero pairs, so exactly two stats follow the
    // explanation, each after a space, and the sign decides the colour.
    EXPECT_EQ(info->ItemExplanation->GetText(),
              "장비에 붙이는 주문서 공격력<color=#0099FF>+30</color> 방어력<color=#FF3300>-5</color>");
}

TEST_F(ItemInfoTest, PlaceListsSkipBadPiecesAndUnknownTargets)
{
    // Created before the parsing so that it catches the lines the parser logs.
    ui_testing::GameLogRecorder log;
    // The pieces are 12, empty, x, 9999, 1.5, 13 and empty. 12 and 13 are kept in order, x, 9999
    // and 1.5 are dropped with a log line each, and the two empty ones are skipped silently.
    const auto targets = UICommonItemNavigationList::ParseNaviList("12##x#9999#1.5#13#");
    EXPECT_EQ(targets, (std::vector<Type_Navigation>{Type_Navigation::TavrinManagement,
                                                     Type_Navigation::TavrinManagement_Info}));
    EXPECT_EQ(log.Count("UICommonItemNavigationList"), 3u) << "one line per dropped piece";
    EXPECT_TRUE(UICommonItemNavigationList::ParseNaviList("").empty());
}

TEST_F(ItemInfoTest, TakingAPlaceClosesThePopup)
{
    auto* info = Make<UIItemInfo>("UIItemInfo");
    Send(M::Event_Info_UserData, user);
    Send(M::Call_ItemInfo_Info, std::make_shared<Msg_ItemInfo>(Msg_ItemInfo{ID_Currency::Item, 2000}));
    RunFrames(1);
    auto* entry = info->NavigationList->Pool().front()->GetComponent<UICommonItemNaviationItem>();
    ASSERT_NE(entry, nullptr);
    // Drops what was recorded while the popup was set up, so that the click alone accounts for the
    // list below.
    recorder->Clear();
    entry->OnClick();
    RunFrames(1);
    // The order matters: the place goes out first, and the popup closes in answer to it. The place
    // is the first of "12#13".
    ASSERT_EQ(recorder->Ids(), (std::vector<MessageID>{M::Call_Navigation_Goto, M::Call_UI_Pop}));
    EXPECT_EQ(*recorder->Messages()[0].data.As<Type_Navigation>(), Type_Navigation::TavrinManagement);

    recorder->Clear();
    // Being sent to the place already shown closes the popup too, but through the queue, so the
    // pop appears only after a frame.
    Send(M::Event_Navigation_SamePlace);
    EXPECT_TRUE(recorder->Ids().empty()) << "deferred";
    RunFrames(1);
    EXPECT_EQ(recorder->Ids(), std::vector<MessageID>{M::Call_UI_Pop});
}

TEST_F(ItemInfoTest, BagTabsEntriesAndSelection)
{
    // Added in the order 1003, 1005, 1004, which differs from the order the bag shows, so a sort
    // applied to the model's own list would be noticed at the end.
    AddHeroine(1003, 4, 0);
    AddHeroine(1005, 2, 1);
    AddHeroine(1004, 0, 6);
    std::vector<int> modelOrder;
    for (const auto& v : user->Valkyries())
        modelOrder.push_back(v->ID());

    auto* grid = Make<UIBag_ListSlot>("UIBag");
    ASSERT_NE(grid, nullptr);
    auto* panel = grid->GameObject().Parent()->GetComponentInChildren<UIBag_SelectedItem>(true);
    ASSERT_NE(panel, nullptr);
    Send(M::Event_Info_UserData, user);
    RunFrames(1);
    // Type 6 is an item. Of the four held items just the two of the first tab are listed, by
    // rising id.
    EXPECT_EQ(Entries(*grid), (std::vector<std::pair<int, int>>{{6, 2000}, {6, 4000}}));
    ASSERT_TRUE(panel->Info());
    EXPECT_EQ(panel->Info()->Id, 2000) << "the first entry is selected";
    EXPECT_TRUE(grid->Items()[0]->IsSelected);
    // The two get places of item 2000, from "12#13".
    EXPECT_EQ(panel->NaviList->DataCount(), 2);
    EXPECT_EQ(panel->TMP_Count->GetText(), "1,234");

    // The tab already shown is not rebuilt.
    const UIListItemBase* firstCell = grid->Pool().front().Get();
    Send(M::Event_Bag_TypeChange, Tab::Material);
    RunFrames(1);
    EXPECT_EQ(grid->Pool().front().Get(), firstCell);

    Send(M::Event_Bag_TypeChange, Tab::Use);
    RunFrames(1);
    EXPECT_EQ(Entries(*grid), (std::vector<std::pair<int, int>>{{6, 3001}, {6, 6005}}));
    EXPECT_EQ(panel->Info()->Id, 3001);

    // The tutorial picks its summon ticket.
    Send(M::Call_Tutorial_SelectionGachaTicket);
    RunFrames(1);
    EXPECT_EQ(panel->Info()->Id, 6005);

    // An empty tab: an empty grid, no selection, the panel keeps its entry.
    recorder->Clear();
    // Nothing the player holds belongs to this tab, so no selection message may go out and the
    // panel still shows 6005.
    Send(M::Event_Bag_TypeChange, Tab::Event);
    RunFrames(2);
    EXPECT_TRUE(grid->Items().empty());
    EXPECT_EQ(grid->DataCount(), 0);
    EXPECT_EQ(recorder->Count(M::Event_Bag_SelectItem), 0u);
    EXPECT_EQ(panel->Info()->Id, 6005);

    // Heroines: highest grade first, equal grades by id, pieces before tokens.
    Send(M::Event_Bag_TypeChange, Tab::Tavrin);
    RunFrames(1);
    // 1004 and 1005 share grade 5, so the lower id leads. 1004 has tokens only and gives one
    // entry, 1005 has both and gives two, and 1003 with grade 3 and pieces only comes last.
    EXPECT_EQ(Entries(*grid), (std::vector<std::pair<int, int>>{{9, 1004}, {8, 1005}, {9, 1005}, {8, 1003}}));
    std::vector<int> after;
    for (const auto& v : user->Valkyries())
        after.push_back(v->ID());
    EXPECT_EQ(after, modelOrder) << "the player model's list keeps its order";

    // A reward rebuilds the same tab and selects its first entry again.
    Send(M::Event_Bag_SelectItem, grid->Items()[2]);
    RunFrames(1);
    EXPECT_EQ(panel->Info()->Type, 9);
    // Keeps the 4 pieces and adds 2 tokens, so one new entry, type 9 for 1003, must appear at the
    // very end.
    AddHeroine(1003, 4, 2);
    Send(M::Event_InfoUpdate_UserData, user);
    RunFrames(1);
    EXPECT_EQ(grid->CurrentType(), Tab::Tavrin);
    EXPECT_EQ(Entries(*grid).back(), std::make_pair(9, 1003));
    EXPECT_EQ(panel->Info()->Id, 1004);
    EXPECT_TRUE(grid->Items()[0]->IsSelected);
}

// Goes through clicks on the tab objects, not bus messages, and sends no player model: the marking
// of the current tab must work without one.
TEST_F(ItemInfoTest, BagTabsAndTagsShowWhichIsCurrent)
{
    auto* grid = Make<UIBag_ListSlot>("UIBag");
    ASSERT_NE(grid, nullptr);
    engine::GameObject& bag = *grid->GameObject().Parent();
    auto* tab = bag.FindInChildren("Tab_Event")->GetComponent<UIBag_TabType>();
    auto* firstTab = bag.FindInChildren("Tab_Material")->GetComponent<UIBag_TabType>();
    tab->OnClick();
    RunFrames(2);
    EXPECT_EQ(grid->CurrentType(), Tab::Event);
    EXPECT_TRUE(tab->On->ActiveSelf());
    EXPECT_FALSE(firstTab->On->ActiveSelf());
    EXPECT_TRUE(firstTab->Off->ActiveSelf());

    auto* panel = bag.GetComponentInChildren<UIBag_SelectedItem>(true);
    // The tag switches the panel from the get places to the use places; the two lists are never
    // both expected to be active.
    bag.FindInChildren("Tag_Use")->GetComponent<UIBag_TabNavi>()->OnClick();
    RunFrames(2);
    EXPECT_FALSE(panel->NaviList->GameObject().ActiveSelf());
    EXPECT_TRUE(panel->UseNaviList->GameObject().ActiveSelf());
}

TEST_F(ItemInfoTest, NavigationButtonGoesAtOnce)
{
    auto* button = engine::GameObject::Create("Go", canvasObject)->AddComponent<UICommonNaviation_Button>();
    button->Navigation = Type_Navigation::Bag;
    RunFrames(1);
    // No frame runs between the click and the check, so a queued message would fail this test.
    button->OnClick();
    ASSERT_EQ(recorder->Ids(), std::vector<MessageID>{M::Call_Navigation_Goto});
    EXPECT_EQ(*recorder->Messages()[0].data.As<Type_Navigation>(), Type_Navigation::Bag);
}

TEST_F(ItemInfoTest, BagCellsFollowTheSelection)
{
    auto* grid = Make<UIBag_ListSlot>("UIBag");
    Send(M::Event_Info_UserData, user);
    RunFrames(1);
    // Items 2000 and 4000 fill the first two cells, and both are needed to see the mark move.
    ASSERT_GE(grid->PoolSize(), 2);
    // The pool holds the base type; a cell of another class turns into null here and stops the
    // test at the assertion.
    auto* first = dynamic_cast<UIBag_List_ItemSlot*>(grid->Pool()[0].Get());
    auto* second = dynamic_cast<UIBag_List_ItemSlot*>(grid->Pool()[1].Get());
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->Selected->ActiveSelf());
    EXPECT_EQ(second->TMP_Count->GetText(), "2");
    // Selecting the second cell must also clear the mark on the first, which was selected without
    // a click when the grid was filled.
    second->OnClick();
    RunFrames(1);
    EXPECT_FALSE(first->Selected->ActiveSelf());
    EXPECT_TRUE(second->Selected->ActiveSelf());
}

} // namespace
