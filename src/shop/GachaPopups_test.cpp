// The odds popup (grade rows and heroine lines from the rate table) and the custom group
// picker (buttons, stepping in the heroine detail, the confirmed pick).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "net/Packet_GachaCustomGroup.h"
#include "shop/GachaFixture.h"
#include "shop/UIGachaPercentage.h"
#include "shop/UIGachaPercentage_Slot.h"
#include "shop/UIGacha_CustomPopup.h"

namespace
{
using M = MessageID;

// These tests never call Open: the popup is fed from the tables alone and needs neither the summon
// window nor a player.
class GachaOddsTest : public gacha_testing::GachaTest
{
protected:
    UIGachaPercentage* OpenOdds()
    {
        // The popup gets a frame of its own before a test fills it with a banner's odds.
        engine::GameObject* o = engine::Templates::Instantiate("UI/UIGachaPercentage", canvasObject);
        RunFrames(1);
        return o->GetComponent<UIGachaPercentage>();
    }
    /// The grade rows shown, as "label percent".
    static std::vector<std::string> GradeRows(const UIGachaPercentage& popup)
    {
        // The popup keeps its grade rows and hides those it does not need, so inactive rows are
        // skipped.
        std::vector<std::string> out;
        for (const auto& row : popup.Grades)
            if (row->GameObject().ActiveSelf())
                out.push_back(row->TMP_Grade->GetText() + " " + row->TMP_Percent->GetText());
        return out;
    }
    /// The heroine lines, as "name percent" with a "*" for a pick-up.
    static std::vector<std::string> Lines(const UIGachaPercentage& popup)
    {
        // The first text already joins grade and name, which gives lines such as "UR Ursa 1.25%*".
        // Unlike GradeRows, slots are not filtered by their active state, so an empty result means
        // that there are no slots at all.
        std::vector<std::string> out;
        for (auto* slot : popup.Items->GetComponentsInChildren<UIGachaPercentage_Slot>(true))
            out.push_back(slot->Names[0]->GetText() + " " + slot->Percents[0]->GetText() +
                          (slot->Pickup->ActiveSelf() ? "*" : ""));
        return out;
    }
};

TEST_F(GachaOddsTest, ABannersOddsByGradeAndHeroine)
{
    UIGachaPercentage* popup = OpenOdds();
    popup->SetGachaPercentage(1);
    RunFrames(1);
    // 125 of 10000 shows 1.25%; N heroines get a line but no grade row.
    EXPECT_EQ(GradeRows(*popup), (std::vector<std::string>{"UR grade 1.25%", "SSR grade 3.75%",
                                                           "SR grade 15.00%", "R grade 30.00%"}));
    // The star belongs to 1006, the one row of banner 1 with recommend set to 1. Siri (1004)
    // shares Sara's grade but has no rate, hence no line.
    EXPECT_EQ(Lines(*popup), (std::vector<std::string>{"UR Ursa 1.25%*", "SSR Ssra 3.75%", "SR Sara 15.00%",
                                                       "R Ria 30.00%", "N Nell 50.00%"}));
}

TEST_F(GachaOddsTest, ACustomGroupAddsItsRowsToTheCommonOnes)
{
    UIGachaPercentage* popup = OpenOdds();
    // Group 2 of banner 3: the common R row and the group's UR; the row without a heroine is
    // counted nowhere, the other groups' rows not at all.
    popup->SetCustomGachaPercentage(Table_Manager::Instance().GetDataList<Table_Gacha_custom_group>()[1]);
    RunFrames(1);
    // The total is 5000 (common R) + 3000 (group 2) = 8000, so the shares are 3000 / 8000 = 37.50%
    // and 5000 / 8000 = 62.50%. Counting the 2000 of heroine 9999 would turn them into 30% and
    // 50%.
    EXPECT_EQ(GradeRows(*popup), (std::vector<std::string>{"UR grade 37.50%", "R grade 62.50%"}));
    // The common R row stands before the group's UR row in the table, yet UR is expected first:
    // the lines do not follow table order.
    EXPECT_EQ(Lines(*popup), (std::vector<std::string>{"UR Ursa 37.50%*", "R Ria 62.50%"}));
}

TEST_F(GachaOddsTest, NothingToShareShowsNothing)
{
    // Three ways to have nothing to divide: banner 7 has a total of 0, the one row of banner 8
    // names a heroine without a row, and banner 99 has no rates at all.
    tables.Set<Table_Gacha_step_tavrin_rate>(
        "id,step_id,custom_group,tavrin_id,tavrin_rate\n7,1,0,1006,0\n8,1,0,9999,50\n");
    tables.Load();
    UIGachaPercentage* popup = OpenOdds();
    popup->SetGachaPercentage(7);
    popup->SetGachaPercentage(8);
    popup->SetGachaPercentage(99);
    RunFrames(1);
    EXPECT_EQ(GradeRows(*popup), std::vector<std::string>{});
    EXPECT_EQ(Lines(*popup), std::vector<std::string>{});
}

TEST_F(GachaOddsTest, PercentTexts)
{
    struct Case
    {
        // A fraction of 1, not a percentage: 0.66666 is 66.666%, which rounds up to 66.67%, while
        // 0.00004 is 0.004% and rounds down to 0.00%.
        float value;
        const char* text;
    } const cases[] = {{0.0125f, "1.25%"},
                       {1.0f, "100.00%"},
                       {1.0f / 3.0f, "33.33%"},
                       {0.00004f, "0.00%"},
                       {0.66666f, "66.67%"}};
    for (const Case& c : cases)
        EXPECT_EQ(UIGachaPercentage::PercentText(c.value), c.text) << c.value;
}

class GachaPickerTest : public gacha_testing::GachaTest
{
protected:
    void OpenPicker(int32_t banner)
    {
        // Open comes first because it builds the player that is sent to the picker below.
        Open();
        engine::GameObject* o = engine::Templates::Instantiate("UI/UIGacha_Custom_Popup", canvasObject);
        picker = o->GetComponent<UIGacha_CustomPopup>();
        // The picker did not exist yet when Open sent the player, so the message is repeated for
        // it.
        recorder->SendMessageImmediate(MessageID::Event_Info_UserData, engine::Payload(player));
        RunFrames(1);
        // The banner is chosen last, once the picker has its player; this is what fills its
        // buttons.
        Send(M::Event_Gacha_SelectionCustomGachaID, banner);
        recorder->Clear();
    }
    std::vector<int32_t> ShownGroups() const
    {
        std::vector<int32_t> out;
        for (const auto& button : picker->Characters)
            if (button->GameObject().ActiveSelf())
                out.push_back(button->GroupID);
        return out;
    }
    /// The heroines the detail was told to show, in order.
    std::vector<int32_t> Shown() const
    {
        // A heroine reaches the detail in two ways: wrapped in a delivery for after the push when
        // the detail is being opened, or directly when stepping. Both are gathered here. Calling
        // DeliverAfterPush as well would list the first heroine twice, once wrapped and once
        // delivered.
        std::vector<int32_t> out;
        for (const auto& m : recorder->Messages())
        {
            engine::Payload data = m.data;
            if (m.id == M::Call_UI_MessageAfterPush)
            {
                auto d = m.data.As<Msg_DeliveryData>();
                // Other messages wait for the push too, such as the one for
                // Call_CollectionCharacterInfo_CustomGacha, so the inner id is checked.
                if (!d || d->SendMessageID != M::Call_CollectionCharacterInfo_SetValkyrieData)
                    continue;
                data = d->SendMessageData;
            }
            else if (m.id != M::Call_CollectionCharacterInfo_SetValkyrieData)
                continue;
            if (auto valkyrie = data.As<Data_Character_Valkyrie>())
                out.push_back(valkyrie->ID());
        }
        return out;
    }
    UIGacha_CustomPopup* picker = nullptr;
};

TEST_F(GachaPickerTest, TheButtonsShowTheGroupsAndTheDetailStepsWithWrap)
{
    // The fixture does not record this id by itself; without Listen the steps would be missing
    // from Shown.
    recorder->Listen(M::Call_CollectionCharacterInfo_SetValkyrieData);
    OpenPicker(3);
    EXPECT_EQ(ShownGroups(), (std::vector<int32_t>{1, 2, 3}));
    Send(M::Event_Gacha_OnClick_CustomCharacterGroup, 3);
    EXPECT_EQ(Values<std::string>(M::Call_UI_Push_Popup),
              std::vector<std::string>{"UICollection_CharacterInfo"});
    bool countSent = false;
    for (const auto& m : recorder->Messages())
        if (auto d = m.data.As<Msg_DeliveryData>();
            d && d->SendMessageID == M::Call_CollectionCharacterInfo_CustomGacha)
            countSent = *d->SendMessageData.As<int32_t>() == 3;
    EXPECT_TRUE(countSent);
    Send(M::Event_CollectionCharacterInfo_NextCharacter);
    Send(M::Event_CollectionCharacterInfo_PrevCharacter);
    Send(M::Event_CollectionCharacterInfo_PrevCharacter);
    // Group 3 opens on 1003, next wraps to group 1 (1005), previous wraps back to group 3 (1003),
    // and previous again reaches group 2 (1006).
    EXPECT_EQ(Shown(), (std::vector<int32_t>{1003, 1005, 1003, 1006}));
    EXPECT_EQ(picker->CurrentGroup(), 2);
}

TEST_F(GachaPickerTest, MoreGroupsThanButtonsAndGroupsWithoutAHeroine)
{
    // Set replaces the fixture's rows for this table, so banner 3 now has six groups, the second
    // with a heroine that does not exist.
    tables.Set<Table_Gacha_custom_group>(
        "id,group,tavrin1_id\n3,1,1005\n3,2,9999\n3,3,1003\n3,4,1006\n3,5,1002\n3,6,1001\n");
    tables.Load();
    recorder->Listen(M::Call_CollectionCharacterInfo_SetValkyrieData);
    OpenPicker(3);
    // Four buttons: groups 1 to 4 are taken (2 without a button), 5 and 6 are left out.
    EXPECT_EQ(ShownGroups(), (std::vector<int32_t>{1, 3, 4}));
    // Group 2 keeps its place in the list although its button is hidden.
    EXPECT_EQ(picker->Groups().size(), 4u);
    Send(M::Event_Gacha_OnClick_CustomCharacterGroup, 1);
    // Stepping passes over group 2, whose heroine has no row, and wraps after group 4.
    Send(M::Event_CollectionCharacterInfo_NextCharacter);
    Send(M::Event_CollectionCharacterInfo_NextCharacter);
    Send(M::Event_CollectionCharacterInfo_NextCharacter);
    // From group 1 the steps lead to 3, then 4, then back to 1.
    EXPECT_EQ(Shown(), (std::vector<int32_t>{1005, 1003, 1006, 1005}));
}

TEST_F(GachaPickerTest, OneGroupStaysOnItself)
{
    tables.Set<Table_Gacha_custom_group>("id,group,tavrin1_id\n3,1,1005\n");
    tables.Load();
    recorder->Listen(M::Call_CollectionCharacterInfo_SetValkyrieData);
    OpenPicker(3);
    Send(M::Event_Gacha_OnClick_CustomCharacterGroup, 1);
    Send(M::Event_CollectionCharacterInfo_NextCharacter);
    // With one group the step wraps onto itself and still sends the heroine again, hence two
    // entries.
    EXPECT_EQ(Shown(), (std::vector<int32_t>{1005, 1005}));
}

TEST_F(GachaPickerTest, AConfirmedPickClosesTheDetailThenThePicker)
{
    OpenPicker(3);
    Send(M::Event_Gacha_OnClick_CustomCharacterGroup, 2);
    // Removes the messages of opening the detail, so the counts below belong to the confirmation.
    recorder->Clear();
    Send(M::Event_Gacha_OnClick_Character);
    ASSERT_EQ(Packets().size(), 1u);
    EXPECT_EQ(Packets()[0]->WebPath, "/gacha/3/custom");
    EXPECT_EQ(Packets()[0]->RequestJsonText(), "{\"custom_group\":2}");
    // Nothing closes while the request is under way; the pick counts once the server has answered.
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 0u);
    // The answer is a new packet object, not the one that was sent, so the picker cannot depend on
    // getting the same pointer back.
    Reply(std::make_shared<Network::Packet_GachaCustomGroup>(3), R"({"gacha":{"gacha":3,"custom_group":2}})");
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u);
    // The first pop closes the detail, and the picker waits for this notice before it asks for the
    // second.
    Send(M::Event_UI_Hidden, std::string("UICollection_CharacterInfo"));
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 2u);
    // A repeated notice must not pop again, or a window below the picker would close.
    Send(M::Event_UI_Hidden, std::string("UICollection_CharacterInfo"));
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 2u);
}

TEST_F(GachaPickerTest, APickWithoutAGroupClosesBoth)
{
    OpenPicker(3);
    Send(M::Event_Gacha_OnClick_Character);
    EXPECT_EQ(Packets().size(), 0u);
    // With no group chosen there is no answer to wait for, so both pops come without a hidden
    // notice in between.
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 2u);
}
} // namespace
