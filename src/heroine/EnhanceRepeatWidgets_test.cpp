// The repeat run's target percent and the result popup's counters and spent lists.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/Msg_UICharacter_Equipment_MultEnhanResult.h"
#include "engine/ui/Text.h"
#include "heroine/EnhanceRepeatWidgets.h"
#include "heroine/EquipmentFixture.h"
#include "heroine/UICharacterInfo_Equipment.h"

namespace
{

using M = MessageID;

class EnhanceRepeatWidgetsTest : public heroine_testing::EquipmentTest
{
protected:
    static engine::ui::Text* NewText(engine::GameObject* parent)
    {
        return engine::GameObject::Create("Text", parent)->AddComponent<engine::ui::Text>();
    }
};

TEST_F(EnhanceRepeatWidgetsTest, TargetPercentIsHeldBetween50And100)
{
    engine::GameObject* o = engine::GameObject::Create("Kepad", canvasObject);
    auto* pad = o->AddComponent<UICharacterInfo_Equipment_Button_Kepad>();
    pad->QuantityText = NewText(o);
    auto* recorder = Record({M::Event_CharacterInfo_Equipment_AutoPercentLoad});
    RunFrames(1);
    const std::pair<int32_t, int32_t> cases[] = {{30, 50}, {120, 100}, {75, 75}, {50, 50}, {100, 100}};
    for (const auto& [typed, used] : cases)
    {
        recorder->Clear();
        recorder->SendMessageImmediate(M::Event_NumberPad_InputNumber, typed);
        EXPECT_EQ(pad->QuantityText->GetText(), std::to_string(used) + "%");
        ASSERT_EQ(recorder->Count(M::Event_CharacterInfo_Equipment_AutoPercentLoad), 1u);
        EXPECT_EQ(*recorder->Messages()[0].data.As<int32_t>(), used);
    }
}

TEST_F(EnhanceRepeatWidgetsTest, ResultShowsCountsReasonAndZeroForUnspentMaterials)
{
    UseTexts({{"KO", "ui_equipment_upgrade_expl_result_4\tServer refused\n"}});
    engine::GameObject* o = engine::GameObject::Create("Result", canvasObject);
    auto* count = o->AddComponent<UICharacterInfo_Equipment_MultResultCount>();
    auto* list = o->AddComponent<UICharacterInfo_Equipment_MultResultList>();
    count->CountText = NewText(o);
    count->SuccessText = NewText(o);
    count->FailText = NewText(o);
    count->HistoryText = NewText(o);
    list->GoldText = NewText(o);
    list->LowText = NewText(o);
    list->MiddleText = NewText(o);
    list->HighText = NewText(o);
    auto* recorder = Record({});
    RunFrames(1);

    auto result = std::make_shared<Msg_UICharacter_Equipment_MultEnhanResult>();
    result->Useitem = std::make_shared<std::map<int32_t, int32_t>>(
        std::map<int32_t, int32_t>{{UICharacterInfo_Equipment::GoldKey, 300}, {101, 4}, {7, 9}});
    result->CountSetting = std::make_shared<CountSet>(CountSet{5, 1, 1});
    result->stringNum = UICharacterInfo_Equipment::StopError;
    result->CurrentEquipment = Heroine(1)->GetEquipment(0);
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_MultResultInfo, result);

    EXPECT_EQ(count->CountText->GetText(), "5");
    EXPECT_EQ(count->SuccessText->GetText(), "1");
    EXPECT_EQ(count->FailText->GetText(), "1");
    EXPECT_EQ(count->HistoryText->GetText(), "Server refused");
    EXPECT_EQ(list->GoldText->GetText(), "300");
    EXPECT_EQ(list->LowText->GetText(), "0");
    EXPECT_EQ(list->MiddleText->GetText(), "4");
    EXPECT_EQ(list->HighText->GetText(), "0");
}

} // namespace
