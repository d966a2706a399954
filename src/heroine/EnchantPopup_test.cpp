// The enchantment popup built from its template: its lists, stat lines, rate, scroll buttons,
// apply checks, the request and the result; and the enchant lock on the equipment tab.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_DeliveryData.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "heroine/EnchantWidgetsParts.h"
#include "heroine/EquipmentFixture.h"
#include "heroine/UICharacterInfo_Equipment_Button_Enchant.h"
#include "heroine/UICharacterInfo_Equipment_Button_EnchantApply.h"
#include "heroine/UICharacterInfo_Equipment_Button_EnchantItem.h"
#include "heroine/UICharacterInfo_Equipment_Enchant.h"
#include "heroine/UICharacterInfo_Equipment_EnchantInfo.h"
#include "heroine/UICharacterInfo_Equipment_Enchant_List.h"
#include "heroine/UICharacterInfo_Equipment_Enchant_ListItem.h"
#include "heroine/UICharacterInfo_Equipment_Enchant_StatInfo.h"
#include "model/Data_Equipment.h"
#include "net/Packet_HeroEquipmentEnchant.h"
#include "tables/Table_Manager.h"

namespace
{

using M = MessageID;
using EnchantRow = UICharacterInfo_Equipment_Enchant_ListItem;

// Builds the popup from its template, drives it with bus messages and widget presses, and reads
// back what the widgets show and what goes out on the bus. Open has to run before the helpers that
// look inside the popup.
class EnchantPopupTest : public heroine_testing::EquipmentTest
{
protected:
    EnchantPopupTest()
    {
        UseTexts({{"KO", "ui_awken_limit_enchant\tOpens at awakening {0}\n"
                         "ui_equipment_enhance_check_gold\tNo gold\n"
                         "EquipmentEnchant_rate_0percent_msg\tPick first\n"
                         "ui_attack\tAttack\nui_critical\tCritical Rate\n"
                         "name_1\tMight\nname_3\tEdge\nopen_5\tNot yet\n"}});
        // Pieces 11 (part 1) and 12 (part 2). Type 1: 1 fits every part (80 %), 2 only part 2,
        // 3 only part 1 (100 % by itself), 5 every part but not owned; type 2: 4 every part.
        EnchantTables(
            "id,enchant_name,enchant_type,enchant_parts,attribution1,attribution1_value,attribution2,attribution2_value,"
            "enchant_price,success_max_cost,base_rate_cost,open_condition_txt\n"
            "1,name_1,1,0,1,100,5,-250,500,10,8,\n2,name_2,1,2,1,10,0,0,500,10,8,\n"
            "3,name_3,1,1,5,1234,0,0,500,10,10,\n4,name_4,2,0,1,5,0,0,500,10,8,\n"
            "5,name_5,1,0,1,5,0,0,500,10,8,open_5\n");
        // Enough for a row at 500 plus the scrolls the tests add, so gold refuses nothing until a
        // test lowers it.
        player->SetGold(1000);
        // Five in stock, so that the third press in the cap test is refused by the rate and not by
        // a lack of scrolls.
        player->SetItem(200, 5);
        player->SetItem(201, 1);
        player->SetItem(202, 1);
        // Heroine 1 has opened enchanting and her piece 11 carries enchantment 3; heroine 2 has not.
        Heroines({Equipped(Hero(1, 1, 30, 0, 0, 2), 0, 0, 3), Equipped(Hero(2, 1, 30, 0, 0, 1), 0, 0, 0)});
        // Toasts and Requests filter the recorded messages by id and the tests count popup pushes,
        // so the ids they look for have to be in this list.
        recorder = Record({M::Request_Net_Packet, M::Call_Popup_ShowToast, M::Call_UI_Push_Popup,
                           M::Call_UI_MessageAfterPush, M::Event_CharacterInfo_Equipment_EnchantAppear});
    }

    // A test may call this again for another piece or after a table change; popup and piece then
    // refer to the new instance, which is the one the helpers read.
    void Open(int32_t hero = 1, int32_t slot = 0)
    {
        popup = engine::Templates::Instantiate("UI/UICharacterInfo_Equipment_Enchant", canvasObject);
        ASSERT_NE(popup, nullptr);
        RunFrames(1);
        BroadcastLogin();
        piece = Heroine(hero)->GetEquipment(slot);
        // The same message that the tab's enchant button hands over with its piece, as the last
        // test checks, so the popup starts the way it does from the tab.
        recorder->SendMessageImmediate(M::Call_CharacterInfo_Equipment_SetEnchantWindow, piece);
        RunFrames(1);
    }

    // Paths start at the popup's root and have to match the object names in the template; a
    // missing path gives null.
    template <class C> C* Find(const char* path) const
    {
        engine::GameObject* o = popup->Find(path);
        return o ? o->GetComponent<C>() : nullptr;
    }
    UICharacterInfo_Equipment_Enchant_List* List(int type) const
    {
        // Type 1 is the prefix list and any other number gives the suffix list.
        return Find<UICharacterInfo_Equipment_Enchant_List>(type == 1 ? "Frame/Body/PrefixList" : "Frame/Body/SuffixList");
    }
    UICharacterInfo_Equipment_Button_EnchantItem* Scroll(int32_t id) const
    {
        return Find<UICharacterInfo_Equipment_Button_EnchantItem>(("Frame/Body/Scrolls/Scroll" + std::to_string(id)).c_str());
    }
    UICharacterInfo_Equipment_Button_EnchantApply* Apply() const
    {
        return Find<UICharacterInfo_Equipment_Button_EnchantApply>("Frame/Body/Button_EnchantApply");
    }
    std::string Rate() const { return Find<UICharacterInfo_Equipment_EnchantInfo>("Frame/Body/EnchantInfo")->TotalRate->GetText(); }

    /// Each shown row of a list: its id and the states it shows ("U" not owned, "N" owned, "A"
    /// applied, "S" picked).
    std::vector<std::string> Rows(int type) const
    {
        std::vector<std::string> rows;
        // The pool can hold items that currently stand for no row. They have a negative index and
        // are skipped before their data is read.
        for (const auto& ref : List(type)->Pool())
            if (auto* item = dynamic_cast<EnchantRow*>(ref.Get()); item && item->Index() >= 0)
            {
                std::string row = std::to_string(item->Data().As<EnchantRow::Info>()->EnchantTableData->id) + ":";
                // The states are separate objects and several can be active at once, so the marks
                // are added in a fixed order: row 3, owned and carried, reads "3:NA", and row 1,
                // carried and picked, reads "1:AS".
                for (auto [state, mark] : {std::pair{&item->Unacquired, 'U'}, std::pair{&item->Normal, 'N'},
                                           std::pair{&item->Applied, 'A'}, std::pair{&item->Selected, 'S'}})
                    if ((*state)->ActiveSelf())
                        row += mark;
                rows.push_back(row);
            }
        return rows;
    }
    // Gives null for a row that is not listed, such as row 2 on the piece of part 1.
    EnchantRow* RowItem(int type, int32_t id) const
    {
        for (const auto& ref : List(type)->Pool())
            if (auto* item = dynamic_cast<EnchantRow*>(ref.Get()); item && item->Index() >= 0 && item->Data().As<EnchantRow::Info>()->EnchantTableData->id == id)
                return item;
        return nullptr;
    }
    // Sends the pick straight to the bus, so it skips the row's click and the check for ownership
    // that goes with it. The click itself is tested through RowItem.
    void Pick(int32_t id)
    {
        recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_SelectedEnchantItem,
                                       Table_Manager::Instance().GetData<Table_Enchant>(id));
    }
    // Counts attempts, not scrolls: a refused press leaves the chosen count as it was. Each press
    // is released before the next one, so one pair asks for one scroll.
    void Add(int32_t scroll, int times = 1)
    {
        for (int i = 0; i < times; ++i)
        {
            Scroll(scroll)->OnPress();
            Scroll(scroll)->OnRelease();
        }
    }
    /// The stat lines of a panel, "name value" each.
    std::vector<std::string> Lines(const char* panel) const
    {
        std::vector<std::string> lines;
        for (int i = 0; i < 4; ++i)
        {
            auto* line = popup->Find(std::string("Frame/Body/") + panel + "/Stat" + std::to_string(i))
                             ->GetComponent<UICharacterInfo_Equipment_Enchant_StatInfo>();
            // An unused line has two empty texts, so only the space between them is left and it
            // reads " ".
            lines.push_back(line->StatName->GetText() + " " + line->StatValue->GetText());
        }
        return lines;
    }
    // Holds every toast since the fixture was built, so a test compares the whole list or takes
    // back() for the newest.
    std::vector<std::string> Toasts() const
    {
        std::vector<std::string> toasts;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Popup_ShowToast)
                toasts.push_back(m.data.ValueOr<std::string>({}));
        return toasts;
    }
    std::vector<std::shared_ptr<Network::Packet_HeroEquipmentEnchant>> Requests() const
    {
        std::vector<std::shared_ptr<Network::Packet_HeroEquipmentEnchant>> sent;
        // A packet message gets an entry whatever its kind, so an empty result means that nothing
        // was sent at all.
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                sent.push_back(m.data.As<Network::Packet_HeroEquipmentEnchant>());
        return sent;
    }
    /// The reply as the user-state controller applies it, then the end of the result popup.
    void Result(bool success, int32_t prefix)
    {
        // The piece changes before the outcome goes out, so a widget that redraws on the message
        // already finds the new enchantment. The second slot is passed back unchanged, and a
        // failure does not use prefix.
        if (success)
            piece->SetEnchant(prefix, piece->Enchant2);
        recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_Enchant_Result, success);
        // This has to follow the outcome message: EnchantChoice copies the outcome at this point
        // and then resets it.
        recorder->SendMessageImmediate(M::Event_EnhanceDirection_End);
        RunFrames(1);
    }

    engine::GameObject* popup = nullptr;
    BusRecorder* recorder = nullptr;
    // Shared with the heroine's data, so a change made in Result reaches the same object that the
    // popup was given.
    std::shared_ptr<Data_Equipment> piece;
};

TEST_F(EnchantPopupTest, ListsOwnedRowsOfThePiecesPartFirstAndAnEmptyTypeShowsItsNotice)
{
    Open(1, 0);
    // Rows 1 and 3 are owned and lead the list, 3 with the mark of the carried row; 5 is not owned
    // and comes last.
    EXPECT_EQ(Rows(1), (std::vector<std::string>{"1:N", "3:NA", "5:U"})) << "row 2 fits part 2 only";
    EXPECT_EQ(Rows(2), (std::vector<std::string>{"4:N"}));
    EXPECT_FALSE(List(1)->EmptyNotice->ActiveSelf());
    EXPECT_EQ(RowItem(1, 1)->EncantNames[0]->GetText(), "Might");

    // The other piece (part 2) lists row 2 and the part-0 rows.
    Open(1, 1);
    // Row 3 drops out because it fits part 1 only. Row 1 is the only owned one left, so it comes
    // first, and 2 and 5 follow by id.
    EXPECT_EQ(Rows(1), (std::vector<std::string>{"1:N", "2:U", "5:U"}));

    // Without type 2 rows the second list shows its notice.
    tables.Set<Table_Enchant>("id,enchant_type,enchant_parts,success_max_cost\n1,1,0,10\n");
    tables.Load();
    // The lists are filled when a popup gets its piece, so a fresh one is opened on the new rows.
    Open(1, 0);
    EXPECT_TRUE(List(2)->EmptyNotice->ActiveSelf());
    EXPECT_TRUE(Rows(2).empty());
}

TEST_F(EnchantPopupTest, ClickingARowPicksItOrExplainsHowToGetIt)
{
    Open();
    // Row 5 is the one row with an open condition, and the texts turn its key open_5 into "Not
    // yet".
    RowItem(1, 5)->OnClick();
    RunFrames(1);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Not yet"}));
    EXPECT_EQ(Rows(1), (std::vector<std::string>{"1:N", "3:NA", "5:U"})) << "a row not owned is not picked";
    RowItem(1, 1)->OnClick();
    RunFrames(2);
    EXPECT_EQ(Rows(1), (std::vector<std::string>{"1:S", "3:NA", "5:U"}));
    // Attribute 1 is a plain number, while attribute 5 counts hundredths of a percent: -250 reads
    // -2.50% and the 1234 of row 3 reads +12.34%. Row 1 has two attributes, so the last two lines
    // stay empty.
    EXPECT_EQ(Lines("SelectedInfo"), (std::vector<std::string>{"Attack +100", "Critical Rate -2.50%", " ", " "}));
    // The piece carries row 3 of the same type.
    EXPECT_EQ(Lines("AppliedInfo"), (std::vector<std::string>{"Critical Rate +12.34%", " ", " ", " "}));
    // Row 1 brings 8 of the 10 points it needs, which is 80%. Scroll 200 is worth 1 point, so it
    // adds 1 / 10, or 10.0%.
    EXPECT_EQ(Rate(), "+80%");
    EXPECT_EQ(Scroll(200)->Rate->GetText(), "10.0%");
    EXPECT_EQ(Scroll(202)->Rate->GetText(), "100.0%") << "30 points over a maximum of 10";
    EXPECT_FALSE(Scroll(200)->Disable->ActiveSelf());
    EXPECT_TRUE(Apply()->Disable->ActiveSelf()) << "no scroll chosen yet";
}

TEST_F(EnchantPopupTest, PickingTheCarriedRowShowsItTwiceAndKeepsApplyAndScrollsDisabled)
{
    Open();
    // Piece 11 carries row 3 from the start, so this reaches the carried state without a request
    // or a reply.
    Pick(3);
    EXPECT_EQ(Rate(), "+100%") << "base equal to the maximum";
    EXPECT_EQ(Lines("SelectedInfo"), Lines("AppliedInfo"));
    EXPECT_EQ(Lines("SelectedInfo")[0], "Critical Rate +12.34%");
    EXPECT_TRUE(Apply()->Disable->ActiveSelf());
    for (int32_t id : {200, 201, 202})
        EXPECT_TRUE(Scroll(id)->Disable->ActiveSelf()) << id;
    // Add and OnClick call the handlers directly, so these checks show that the handlers refuse by
    // themselves and do not depend on the disabled look.
    Add(200);
    EXPECT_EQ(Scroll(200)->Chosen(), 0);
    Apply()->OnClick();
    RunFrames(2);
    EXPECT_TRUE(Requests().empty());
    EXPECT_TRUE(Toasts().empty()) << "the carried row says nothing";
}

TEST_F(EnchantPopupTest, ScrollsRaiseTheRateUpToTheCapAndGoldRefusesTheNextOne)
{
    Open();
    Apply()->OnClick();
    RunFrames(1);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Pick first"})) << "nothing picked";
    Pick(1);
    Add(200);
    // The base of 80 plus one scroll of 10; the next scroll brings the sum to exactly 100, which
    // already counts as the cap.
    EXPECT_EQ(Rate(), "+90%");
    EXPECT_EQ(GameAnalyticsManager::Instance().EquipmentPercent, 90);
    EXPECT_EQ(Scroll(200)->Chosen(), 1);
    EXPECT_TRUE(popup->Find("Frame/Body/Button_EnchantCancel/Window")->ActiveSelf());
    EXPECT_FALSE(Apply()->Disable->ActiveSelf());
    Add(200);
    EXPECT_EQ(Rate(), "+100%");
    // Stock and gold would still allow a third scroll: five are owned and 500 + 3 * 10 is well
    // under 1000. Only the cap can refuse it.
    Add(200);
    EXPECT_EQ(Scroll(200)->Chosen(), 2) << "the rate reached its cap";

    // Cancel drops the scrolls. The row costs 500 gold, scrolls 200 and 201 cost 10 and 20:
    // 515 gold pays the first scroll but not both.
    popup->Find("Frame/Body/Button_EnchantCancel")->GetComponent<UIButtonBase>()->OnClick();
    RunFrames(1);
    EXPECT_EQ(Rate(), "+80%");
    EXPECT_EQ(Scroll(200)->Chosen(), 0);
    player->SetGold(515);
    Add(200);
    Add(201);
    RunFrames(1);
    EXPECT_EQ(Scroll(200)->Chosen(), 1);
    EXPECT_EQ(Scroll(201)->Chosen(), 0);
    // "Pick first" from the start of the test is still in the list, so only the newest toast is
    // compared.
    EXPECT_EQ(Toasts().back(), "No gold");
    // The refused scroll adds nothing to the rate: 80 plus the 10 of scroll 200.
    EXPECT_EQ(Rate(), "+90%");
}

TEST_F(EnchantPopupTest, ApplySendsTheRowAndTheChosenScrollsThenASuccessMarksTheRowApplied)
{
    Open();
    Pick(1);
    Add(200);
    // The rate stands at 90 after the first scroll, still below the cap, so a second kind is
    // accepted.
    Add(201);
    Apply()->OnClick();
    RunFrames(2);
    const auto sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    const auto& body = *sent[0]->RequestData();
    EXPECT_EQ(body.enchant_id, 1);
    EXPECT_EQ(body.enchant_type, 1);
    EXPECT_EQ(body.part, 1);
    ASSERT_EQ(body.items.size(), 2u);
    // The request walks a map keyed by scroll id, so 200 comes before 201 whatever the order of
    // the presses.
    EXPECT_EQ(body.items[0].item_id, 200);
    EXPECT_EQ(body.items[0].quantity, 1);
    EXPECT_EQ(body.items[1].item_id, 201);
    EXPECT_EQ(GameAnalyticsManager::Instance().EquipmentCharacterID, 1);
    EXPECT_EQ(Scroll(200)->Chosen(), 0) << "the request drops the scrolls";

    Result(true, 1);
    ASSERT_EQ(recorder->Count(M::Call_UI_Push_Popup), 1u);
    // A piece holds one enchantment of each type, so row 3 loses its mark when row 1 takes the
    // slot. Row 1 is still picked and now carried as well, which disables apply and the scrolls
    // again.
    EXPECT_EQ(Rows(1), (std::vector<std::string>{"1:AS", "3:N", "5:U"}));
    EXPECT_EQ(Lines("AppliedInfo")[0], "Attack +100");
    EXPECT_TRUE(Apply()->Disable->ActiveSelf());
    EXPECT_TRUE(Scroll(200)->Disable->ActiveSelf());
}

TEST_F(EnchantPopupTest, AFailureLeavesTheRowsAndReenablesTheScrollsWithNoneChosen)
{
    Open();
    Pick(1);
    // Two scrolls bring the shown rate to 100%, yet the test can still answer with a failure: the
    // popup takes the outcome from the reply, not from the rate.
    Add(200, 2);
    Apply()->OnClick();
    RunFrames(2);
    ASSERT_EQ(Requests().size(), 1u);
    Result(false, 0);
    EXPECT_EQ(Rows(1), (std::vector<std::string>{"1:S", "3:NA", "5:U"}));
    EXPECT_FALSE(Scroll(200)->Disable->ActiveSelf());
    EXPECT_EQ(Scroll(200)->Chosen(), 0);
    // The request has dropped the scrolls, so the rate is back at the row's own 80 and apply waits
    // for a new choice.
    EXPECT_EQ(Rate(), "+80%");
    EXPECT_TRUE(Apply()->Disable->ActiveSelf());
    Add(200);
    EXPECT_EQ(Scroll(200)->Chosen(), 1) << "scrolls can be chosen again";
}

TEST_F(EnchantPopupTest, TheTabsEnchantButtonIsLockedUntilTheOpeningAwakening)
{
    engine::GameObject* window = engine::GameObject::Create("Window", canvasObject);
    engine::GameObject* tab = engine::Templates::Instantiate("UI/SubUI/UICharacterInfo_TapWindow04_01", window);
    ASSERT_NE(tab, nullptr);
    // The tab host shows the window while the equipment tab is open.
    tab->Find("Window")->SetActive(true);
    RunFrames(1);
    auto* button = tab->Find("Window/Button_Enchant")->GetComponent<UICharacterInfo_Equipment_Button_Enchant>();
    auto* names = tab->Find("Window")->GetComponent<UICharacterInfo_Equipment_Enchant>();
    ASSERT_NE(button, nullptr);

    // Heroine 2 is at awakening 1: the lock names awakening 2.
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_Click_Equipment, Heroine(2)->GetEquipment(0));
    EXPECT_FALSE(button->IsOpen());
    EXPECT_TRUE(button->Disable->ActiveSelf());
    EXPECT_EQ(names->AwakenLimitInfoText->GetText(), "Opens at awakening 2");
    // The lock text stands clear of the button, whole.
    const engine::Rect shared =
        engine::Intersect(engine::ui::RectTransform::Of(names->AwakenLimitInfoText->GameObject()).ScreenRect(),
                          engine::ui::RectTransform::Of(button->GameObject()).ScreenRect());
    // One side of zero or less is enough: rectangles that only touch, or lie apart in one
    // direction, share no area.
    EXPECT_TRUE(shared.width <= 0.0f || shared.height <= 0.0f) << "the lock text runs under the enchant button";
    EXPECT_FALSE(names->PrefixObj->ActiveSelf());
    // The locked button still answers a click, with the text of the label, and opens nothing.
    button->OnClick();
    RunFrames(1);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Opens at awakening 2"}));
    EXPECT_EQ(recorder->Count(M::Call_UI_Push_Popup), 0u);

    // Heroine 1's piece carries enchantment 3: its name shows and the button opens the popup.
    auto carried = Heroine(1)->GetEquipment(0);
    // The clicked piece decides whose lock is shown, so the same window goes from locked to open
    // when a piece of heroine 1 follows one of heroine 2.
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_Click_Equipment, carried);
    EXPECT_TRUE(button->IsOpen());
    EXPECT_FALSE(button->Disable->ActiveSelf());
    EXPECT_FALSE(names->AwakenLimitInfoText->GameObject().ActiveSelf());
    // Enchantment 3 is of type 1, so it shows as the prefix; the other slot is empty and its name
    // stays hidden.
    EXPECT_TRUE(names->PrefixObj->ActiveSelf());
    EXPECT_FALSE(names->SuffixObj->ActiveSelf());
    EXPECT_TRUE(names->EquipmentNameSpace->ActiveSelf());
    // The click on the locked button started the guard, and a second click within the delay would
    // be dropped. The delay is in seconds and a frame is a sixtieth of one; the cast cuts off a
    // part frame, which the 2 extra frames make up for. A delay of 0.5 would give 32 frames.
    RunFrames(static_cast<int>(UIButtonBase::ButtonDelay * 60.0f) + 2); // past the repeat guard
    button->OnClick();
    RunFrames(1);
    ASSERT_EQ(recorder->Count(M::Call_UI_Push_Popup), 1u);
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_UI_MessageAfterPush)
        {
            // The piece travels inside a delivery that names the message to send once the popup
            // has been pushed, the same message that Open sends by hand.
            auto delivery = m.data.As<Msg_DeliveryData>();
            ASSERT_NE(delivery, nullptr);
            EXPECT_EQ(delivery->SendMessageID, M::Call_CharacterInfo_Equipment_SetEnchantWindow);
            // Compares pointers: the popup has to get the heroine's own piece, not an equal copy.
            EXPECT_EQ(delivery->SendMessageData.As<Data_Equipment>(), carried);
        }
}

} // namespace
