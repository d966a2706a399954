// The equipment tab of the info window, the piece widgets and the enhancement popup's stat list.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/Type_Navigation.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "heroine/EquipmentFixture.h"
#include "heroine/UICharacterInfo.h"
#include "heroine/UICharacterInfoEquipmentTap.h"
#include "heroine/UICharacterInfo_Equipment_Button_TapMove.h"
#include "heroine/UICharacterInfo_Equipment_StatList.h"
#include "heroine/UICharacterInfo_Equipment_StatListItem.h"
#include "heroine/UICharacterInfo_Equipment_first.h"
#include "model/Data_Equipment.h"
#include "platform/Analytics.h"
#include "tables/Table_Enchant.h"
#include "tables/Table_Enhancement.h"
#include "tables/Table_Equipment.h"
#include "ui/NavigationTabs.h"
#include "ui/UICharacterInfo_Equipment_Slot.h"

namespace
{

using M = MessageID;
using Tap = UICharacterInfoTap;
using Info = UICharacterInfo_Equipment_StatListItem::Info;
using A = Type_Attribution;

// Opens the whole character window and reads the equipment tab through it; the tests of single
// widgets below build just the objects they need on the same canvas.
class EquipmentScreensTest : public heroine_testing::EquipmentTest
{
protected:
    // Returns nothing because gtest's ASSERT macros need a void function; the window, recorder and
    // tab are left in the members. The heroine is sent before the tab is switched, with two frames
    // after each step.
    void OpenEquipmentTab(int32_t id)
    {
        window = engine::Templates::Instantiate("UI/UICharacterInfo_01", canvasObject);
        ASSERT_NE(window, nullptr);
        recorder = Record({M::Event_CharacterInfo_ValkyrieData, M::Event_CharacterInfo_Equipment_Click_Equipment});
        recorder->SendMessageImmediate(M::Call_Info_EventUserData);
        recorder->SendMessageImmediate(M::Event_CharacterInfo_ValkyrieData, Heroine(id));
        RunFrames(2);
        recorder->SendMessageImmediate(M::Event_CharacterInfo_ChangedTap, Tap::Equipment);
        RunFrames(2);
        tab = window->Find("Window/TapWindows/TapWindow4")->GetComponentInChildren<UICharacterInfoEquipmentTap>(true);
        ASSERT_NE(tab, nullptr);
    }

    // Gives one "name=value" entry per row on show, from the text under the row's first child and
    // the text under its second. Inactive rows are skipped, so a row kept from a piece with more
    // stats is not counted.
    std::vector<std::string> Rows(size_t slot) const
    {
        std::vector<std::string> rows;
        engine::GameObject* stats = tab->Equipment_Stats[slot].Get();
        for (size_t i = 0; i < stats->ChildCount(); ++i)
            if (engine::GameObject* row = stats->GetChild(i); row->ActiveSelf())
                rows.push_back(row->GetChild(0)->GetComponentInChildren<engine::ui::Text>(true)->GetText() + "=" +
                               row->GetChild(1)->GetComponentInChildren<engine::ui::Text>(true)->GetText());
        return rows;
    }

    engine::GameObject* window = nullptr;
    BusRecorder* recorder = nullptr;
    UICharacterInfoEquipmentTap* tab = nullptr;
};

TEST_F(EquipmentScreensTest, EquipmentTabFillsBothPiecesAndScrollsFromSevenRows)
{
    OpenEquipmentTab(1);
    EXPECT_TRUE(tab->Window->ActiveSelf());
    EXPECT_EQ(tab->Equipment_Levels[0]->GetText(), "+0");
    EXPECT_EQ(tab->Equipment_Frames[0]->Sprite(), "Sprites/frame_grade_1");
    EXPECT_EQ(Rows(0), (std::vector<std::string>{"Attack=100", "Defence=50", "HP=1,000"}));
    EXPECT_EQ(Rows(1).size(), 1u);
    EXPECT_FALSE(tab->Equipment_StatScrollRects[0]->Enabled());

    // Three own stats and four from the enchantment: seven rows scroll.
    auto heroine = Heroine(1);
    heroine->GetEquipment(0)->SetEnchant(1, 0);
    // The piece was changed in the model itself; sending the heroine again makes the tab redraw
    // it.
    recorder->SendMessageImmediate(M::Event_CharacterInfo_ValkyrieData, heroine);
    EXPECT_EQ(Rows(0).size(), 7u);
    EXPECT_TRUE(tab->Equipment_StatScrollRects[0]->Enabled());
    // The arguments are enchantment ids, 0 for none. Luck alone makes 3 + 1 = 4 rows, so the
    // scrolling switched on for seven must be taken back.
    heroine->GetEquipment(0)->SetEnchant(0, 2);
    recorder->SendMessageImmediate(M::Event_CharacterInfo_ValkyrieData, heroine);
    EXPECT_EQ(Rows(0).size(), 4u);
    EXPECT_FALSE(tab->Equipment_StatScrollRects[0]->Enabled());

    // Another tab hides the summary.
    recorder->SendMessageImmediate(M::Event_CharacterInfo_ChangedTap, Tap::Stat);
    EXPECT_FALSE(tab->Window->ActiveSelf());
}

// After an enhancement's reply the gear tab and the window's header show the piece and the
// power the player model now holds, without reopening the heroine.
TEST_F(EquipmentScreensTest, AnUpdatedModelRefreshesTheGearTabAndTheHeaderPower)
{
    OpenEquipmentTab(1);
    auto* info = window->GetComponentInChildren<UICharacterInfo>(true);
    ASSERT_TRUE(info && info->Power);
    auto heroine = Heroine(1);
    // Changes the model's own heroine in place. UpdatePower follows SetLevel so that the stored
    // Power, which the header is compared with, fits the new level before the message goes out.
    heroine->GetEquipment(0)->SetLevel(3);
    heroine->UpdatePower();
    recorder->SendMessageImmediate(M::Event_InfoUpdate_UserData, player);
    RunFrames(1);
    EXPECT_EQ(tab->Equipment_Levels[0]->GetText(), "+3");
    // Level 3 has an increase of 3000 of 10000, so 100 attack becomes 130.
    EXPECT_EQ(Rows(0).front(), "Attack=130");
    EXPECT_EQ(info->Power->GetText(), GameUtil::ToPowerText(heroine->Power));
}

// A rate stat reads as the stats tab reads it, in percent with two decimals: the gear tab's
// summary does not show raw points, and the enhance popup's step from 200 to 201 points is
// 2.00% to 2.01%, not a whole percent rounded up.
TEST_F(EquipmentScreensTest, RateStatsReadAsExactPercentagesOnTheTabAndInThePopup)
{
    OpenEquipmentTab(1);
    auto heroine = Heroine(1);
    heroine->GetEquipment(0)->SetEnchant(1, 0);
    recorder->SendMessageImmediate(M::Event_CharacterInfo_ValkyrieData, heroine);
    // Attack, defence and HP are plain amounts; the rows the enchantment adds must carry a percent
    // sign.
    for (const std::string& row : Rows(0))
        if (row.rfind("Attack=", 0) != 0 && row.rfind("Defence=", 0) != 0 && row.rfind("HP=", 0) != 0)
            EXPECT_NE(row.find('%'), std::string::npos) << row;

    engine::GameObject* o = engine::GameObject::Create("Row", canvasObject);
    auto* item = o->AddComponent<UICharacterInfo_Equipment_StatListItem>();
    item->StatValue = engine::GameObject::Create("Value", o)->AddComponent<engine::ui::Text>();
    item->NextStatValue = engine::GameObject::Create("NextValue", o)->AddComponent<engine::ui::Text>();
    // The numbers are hundredths of a percent, so 200 and 201 must stay apart as 2.00 and 2.01.
    // Next and NextBox are not set on this row, which has to work with the two texts alone.
    item->Set(0, std::make_shared<Info>(Info{A::Critical, 200, 201, false, 0}));
    EXPECT_EQ(item->StatValue->GetText(), "2.00%");
    EXPECT_EQ(item->NextStatValue->GetText(), "2.01%");
}

TEST_F(EquipmentScreensTest, TheTabsEnhanceButtonOpensThePopupOnTheHeroineOfTheFirstHandover)
{
    OpenEquipmentTab(1);
    auto* push = Record({M::Call_UI_Push_Popup, M::Call_UI_MessageAfterPush});
    // Its window woke with the first heroine, after that heroine went out to the tab.
    tab->Window->Find("Button_Enhance")->GetComponent<UIButtonBase>()->OnClick();
    // Checked without running a frame: this button sends its messages at once, unlike the shortcut
    // buttons, whose messages wait for the next frame.
    ASSERT_EQ(push->Count(M::Call_UI_Push_Popup), 1u);
    EXPECT_EQ(push->Messages()[0].data.ValueOr<std::string>({}), "UICharacterInfo_MainEquipment");
    EXPECT_EQ(push->Count(M::Call_UI_MessageAfterPush), 2u);
}

TEST_F(EquipmentScreensTest, GradeFrameFollowsTheLevelAndStopsAtTheLastPicture)
{
    engine::GameObject* o = engine::GameObject::Create("Slot", canvasObject);
    auto* slot = o->AddComponent<UICharacterInfo_Equipment_Slot1>();
    slot->Level = o->AddComponent<engine::ui::Text>();
    slot->Frame = engine::GameObject::Create("Frame", o)->AddComponent<engine::ui::Image>();
    slot->SlotEquipmentGradeImages = {"f1", "f2", "f3"};
    auto piece = Heroine(2)->GetEquipment(0);
    // The cases fit one picture for every three levels, held at the last: 6 / 3 = 2 is f3, and 20
    // / 3 = 6 is cut back to 2, so f3 again.
    const std::pair<int, std::string> cases[] = {{0, "f1"}, {2, "f1"}, {3, "f2"}, {6, "f3"}, {20, "f3"}};
    for (const auto& [level, frame] : cases)
    {
        piece->Level = level;
        slot->SetInfo(piece);
        EXPECT_EQ(slot->Level->GetText(), "+" + std::to_string(level));
        EXPECT_EQ(slot->Frame->Sprite(), frame) << level;
    }
}

TEST_F(EquipmentScreensTest, SlotButtonShowsItsOwnPieceAndMarksTheSelectedOne)
{
    engine::GameObject* o = engine::GameObject::Create("Slot1", canvasObject);
    auto* slot = o->AddComponent<UICharacterInfo_Equipment_Slot>();
    // Index picks which of the heroine's two pieces this button shows, so it is set before she
    // arrives.
    slot->Index = 1;
    slot->Level = o->AddComponent<engine::ui::Text>();
    slot->Selection = engine::GameObject::Create("Selection", o);
    recorder = Record({M::Event_CharacterInfo_Equipment_Click_Equipment});
    auto heroine = Heroine(2);
    recorder->SendMessageImmediate(M::Event_CharacterInfo_SetValkyrieData, heroine);
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_Click_Equipment, heroine->GetEquipment(0));
    // Heroine 2 wears a piece at level 5 in slot 0 and one at level 4 in slot 1. Selecting the
    // first must neither change this button's level text nor light its mark.
    EXPECT_EQ(slot->Level->GetText(), "+4");
    EXPECT_FALSE(slot->Selection->ActiveSelf());
    slot->OnClick();
    RunFrames(1);
    // One message is the selection sent by the test above, the other comes from the click; the
    // frame in between gives the click's message time to arrive.
    ASSERT_EQ(recorder->Count(M::Event_CharacterInfo_Equipment_Click_Equipment), 2u);
    EXPECT_TRUE(slot->Selection->ActiveSelf());
}

TEST_F(EquipmentScreensTest, StatListReadsTheNextLevelAndPutsThePieceBack)
{
    struct Case
    {
        int heroine, level, enchant;
        std::vector<std::pair<A, int>> values; // stat, own value
        std::vector<int> next;                 // own value at the next level, when shown
        bool isMax;
    };
    // Level 1 raises the values by 10 %, level 5 by 50 % and level 6 by 60 % (rounded up).
    const Case cases[] = {
        {1, 1, 0, {{A::Attack, 110}, {A::Physics_Defence, 55}, {A::HP, 1100}}, {120, 60, 1200}, false},
        // At the cap of awakening step 0 (5) no next value is read.
        {1, 5, 0, {{A::Attack, 150}, {A::Physics_Defence, 75}, {A::HP, 1500}}, {}, true},
        // Luck from the enchantment alone gets its own row, after the piece's own stats.
        {1, 0, 2, {{A::Attack, 100}, {A::Physics_Defence, 50}, {A::HP, 1000}, {A::Luck, 0}}, {110, 55, 1100, 0},
         false},
    };
    for (const Case& c : cases)
    {
        // The pieces belong to the player model and keep their changes, so each case sets both
        // level and enchantment anew.
        auto piece = Heroine(c.heroine)->GetEquipment(0);
        piece->SetLevel(c.level);
        piece->SetEnchant(0, c.enchant);
        // Rows looks one level ahead of the piece. The checks after the inner loop make sure the
        // piece then has its own level and attack again; a raised level left behind would show the
        // next level's stats as owned.
        const auto rows = UICharacterInfo_Equipment_StatList::Rows(*piece);
        ASSERT_EQ(rows.size(), c.values.size()) << c.level;
        for (size_t i = 0; i < rows.size(); ++i)
        {
            EXPECT_EQ(rows[i].Attribution, c.values[i].first);
            EXPECT_EQ(rows[i].Value, c.values[i].second);
            EXPECT_EQ(rows[i].IsMax, c.isMax);
            // `next` is empty for the case at the cap, so it must not be indexed there.
            if (!c.isMax)
                EXPECT_EQ(rows[i].NextValue, c.next[i]) << i;
        }
        EXPECT_EQ(piece->Level, c.level);
        EXPECT_EQ(piece->GetValue_OnlyEquipment(A::Attack), c.values[0].second);
    }
    // Relies on the loop's last case having left enchantment 2 on this piece. Luck comes wholly
    // from the enchantment, so its 3 points stand in EnchantValue while Value is 0.
    const auto luck = UICharacterInfo_Equipment_StatList::Rows(*Heroine(1)->GetEquipment(0)).back();
    EXPECT_EQ(luck.EnchantValue, 3);
}

TEST_F(EquipmentScreensTest, StatRowHidesTheNextValueAtTheCap)
{
    engine::GameObject* o = engine::GameObject::Create("Row", canvasObject);
    auto* item = o->AddComponent<UICharacterInfo_Equipment_StatListItem>();
    item->StatValue = engine::GameObject::Create("Value", o)->AddComponent<engine::ui::Text>();
    item->NextStatValue = engine::GameObject::Create("NextValue", o)->AddComponent<engine::ui::Text>();
    item->Next = engine::GameObject::Create("Next", o);
    item->NextBox = engine::GameObject::Create("NextBox", o);
    // Below the cap first, then at it, on the same row: the second Set has to hide what the first
    // showed. The next value is 120 both times, so only the flag decides.
    for (bool isMax : {false, true})
    {
        item->Set(0, std::make_shared<Info>(Info{A::Attack, 100, 120, isMax, 0}));
        EXPECT_EQ(item->NextStatValue->GameObject().ActiveSelf(), !isMax);
        EXPECT_EQ(item->Next->ActiveSelf(), !isMax);
        EXPECT_EQ(item->NextBox->ActiveSelf(), !isMax);
    }
}

} // namespace

namespace
{

using Move = UICharacterInfo_Equipment_Button_TapMove::ShortMove;

// Routes analytics into a recorder so that the events of a click can be read back. The recorder
// and the enabled flag outlive a single test, so the destructor undoes both.
class EquipmentShortcutsTest : public heroine_testing::EquipmentTest
{
protected:
    EquipmentShortcutsTest()
    {
        auto recording = std::make_unique<platform::RecordingAnalytics>();
        // The raw pointer is taken before the move, after which platform::Analytics owns the
        // recorder; it may be used only until the destructor replaces that recorder.
        analytics = recording.get();
        platform::Analytics::SetCurrent(std::move(recording));
        GameAnalyticsManager::Instance().SetEnable(true);
    }
    ~EquipmentShortcutsTest() override
    {
        // Sending is switched off before the recorder is given up, so the manager is already
        // disabled when there is no recorder left.
        GameAnalyticsManager::Instance().SetEnable(false);
        platform::Analytics::SetCurrent(nullptr);
    }

    std::vector<std::string> DesignEvents() const
    {
        std::vector<std::string> sent;
        for (const auto& event : analytics->Events())
            if (event.kind == platform::AnalyticsEvent::Kind::Design)
                sent.push_back(event.ToString());
        return sent;
    }

    platform::RecordingAnalytics* analytics = nullptr;
};

TEST_F(EquipmentShortcutsTest, EachShortcutClosesThePopupAndPostsItsMoveInOrder)
{
    // Each shortcut is recorded with the ids of all of them, so a message that belongs to another
    // shortcut is caught as an extra entry.
    const std::vector<M> moves = {M::Call_UI_Pop, M::Call_Navigation_Goto, M::Event_CharacterInfo_ChangedTap,
                                  M::Call_UI_Push_Popup, M::Call_UI_MessageAfterPush};
    struct Case
    {
        Move move;
        std::vector<M> posted;
        std::optional<Tap> tap; // the tab asked for
    };
    // Five of the shortcuts share this pair and differ only in the tab sent with it.
    const std::vector<M> toTab = {M::Call_UI_Pop, M::Event_CharacterInfo_ChangedTap};
    const Case cases[] = {
        {Move::Stage, {M::Call_UI_Pop, M::Call_Navigation_Goto}, std::nullopt},
        {Move::Stat, toTab, Tap::Stat},
        {Move::Level, toTab, Tap::Level},
        {Move::Skill, toTab, Tap::Skill},
        {Move::Equipment, {M::Call_UI_Pop, M::Call_UI_Push_Popup, M::Call_UI_MessageAfterPush}, std::nullopt},
        {Move::Awaken, toTab, Tap::Awaken},
        {Move::Rebirth, toTab, Tap::Rebirth},
    };
    auto piece = Heroine(2)->GetEquipment(1);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(EnumToString(c.move));
        auto* button = engine::GameObject::Create("Shortcut", canvasObject)->AddComponent<UICharacterInfo_Equipment_Button_TapMove>();
        button->MovingArea = c.move;
        auto* recorder = Record(moves);
        RunFrames(1);
        // The enchantment lists post the same message with a table row, which is not a piece.
        recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_SelectedEnchantItem, piece);
        // The payload is told apart by its type: the string must leave the piece already held in
        // place.
        recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_SelectedEnchantItem, std::string("row"));
        ASSERT_EQ(button->Equipment(), piece);
        analytics->Clear();
        button->OnClick();
        // Posted for the next frame, not delivered at once.
        EXPECT_TRUE(recorder->Messages().empty());
        RunFrames(1);
        ASSERT_EQ(recorder->Ids(), c.posted);
        const auto& last = recorder->Messages().back();
        // The fallbacks, Shop here and None below, differ from the expected values, so a message
        // without its payload fails the check.
        if (c.move == Move::Stage)
            EXPECT_EQ(last.data.ValueOr<Type_Navigation>(Type_Navigation::Shop), Type_Navigation::World);
        if (c.tap)
            EXPECT_EQ(last.data.ValueOr<Tap>(Tap::None), *c.tap);
        if (c.move == Move::Equipment)
        {
            // The popup is pushed by name at index 1; the piece follows wrapped in a delivery that
            // names the message to send once the popup is there.
            EXPECT_EQ(recorder->Messages()[1].data.ValueOr<std::string>({}), "UICharacterInfo_Equipment_Enchant");
            auto delivery = last.data.As<Msg_DeliveryData>();
            ASSERT_TRUE(delivery);
            EXPECT_EQ(delivery->SendMessageID, M::Call_CharacterInfo_Equipment_SetEnchantWindow);
            EXPECT_EQ(delivery->SendMessageData.As<Data_Equipment>(), piece);
            EXPECT_EQ(DesignEvents(), std::vector<std::string>{"Design Management:EnchantScroll:In"});
        }
        else
            EXPECT_TRUE(DesignEvents().empty());
        // The frame after these calls lets the destruction take place, so the old button and
        // recorder do not hear the next case's messages.
        engine::GameObject::Destroy(&button->GameObject());
        engine::GameObject::Destroy(&recorder->GameObject());
        RunFrames(1);
    }
}

TEST_F(EquipmentScreensTest, TheTabSelectsTheFirstPieceAtOnceAndShowsItsTableName)
{
    // Text key and text are separated by a tab; the keys are the equip_name values of pieces 11
    // and 13.
    UseTexts({{"KO", "equip_11\tLongsword\nequip_13\tSpear\n"}});
    engine::GameObject* o = engine::GameObject::Create("First", canvasObject);
    auto* first = o->AddComponent<UICharacterInfo_Equipment_first>();
    first->EquipmentName = o->AddComponent<engine::ui::Text>();
    auto* recorder = Record({M::Event_CharacterInfo_Equipment_Click_Equipment});
    RunFrames(1);
    struct Case
    {
        // The first piece has to be selected for either of the two messages that hand over a
        // heroine.
        M handover;
        int32_t heroine;
        const char* name;
    };
    // Heroine 1's first piece carries an enchantment: only the piece's own name shows.
    const Case cases[] = {{M::Event_CharacterInfo_SetValkyrieData, 2, "Spear"},
                          {M::Event_CharacterInfo_ValkyrieData, 1, "Longsword"}};
    Heroine(1)->GetEquipment(0)->SetEnchant(1, 0);
    // Guards the case below: if the enchantment did not change the full name, showing the wrong
    // one would go unnoticed.
    ASSERT_NE(Heroine(1)->GetEquipment(0)->Name(), "Longsword");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.heroine);
        recorder->Clear();
        recorder->SendMessageImmediate(c.handover, Heroine(c.heroine));
        // No frame runs before this check, so the selection has to be sent while the heroine's
        // message is being handled.
        ASSERT_EQ(recorder->Count(M::Event_CharacterInfo_Equipment_Click_Equipment), 1u);
        EXPECT_EQ(recorder->Messages()[0].data.As<Data_Equipment>(), Heroine(c.heroine)->GetEquipment(0));
        EXPECT_EQ(first->EquipmentName->GetText(), c.name);
    }
    // A piece picked later shows its name in turn.
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_Click_Equipment, Heroine(2)->GetEquipment(1));
    // Heroine 2 wears piece 13 in both slots. The text read Longsword just before, so Spear proves
    // that it was replaced.
    EXPECT_EQ(first->EquipmentName->GetText(), "Spear");
}

} // namespace
