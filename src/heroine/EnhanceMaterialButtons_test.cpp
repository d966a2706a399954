// Holding the material buttons of the enhancement popup: the repeat's timing and steps, and
// how the calculator's trims stop it.

#include <gtest/gtest.h>

#include <vector>

#include "heroine/EnhanceHold.h"
#include "heroine/EquipmentFixture.h"
#include "heroine/InputEnhanceData.h"
#include "heroine/UICharacterInfo_Equipment_Button_EnhanceItem.h"
#include "heroine/UICharacterInfo_Equipment_EnhanceCalcu.h"
#include "model/Data_Equipment.h"

namespace
{

using M = MessageID;

TEST(EnhanceHold, WaitsThenStepsEveryTenthOfASecondGrowingTo10And20)
{
    constexpr float dt = 1.0f / 60.0f;
    EnhanceHold hold;
    hold.Press();
    struct Step
    {
        float at; // seconds since the press
        int32_t pieces;
    };
    std::vector<Step> steps;
    for (int frame = 1; frame <= 60 * 4; ++frame)
        if (const int32_t pieces = hold.Update(dt))
            steps.push_back({frame * dt, pieces});
    ASSERT_GT(steps.size(), 10u);
    // Nothing for 0.3 s, the first step a tenth of a second after that.
    EXPECT_NEAR(steps.front().at, 0.4f, 0.04f);
    EXPECT_EQ(steps.front().pieces, 1);
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_NEAR(steps[i].at - steps[i - 1].at, 0.1f, 0.04f) << i;
    auto firstOf = [&](int32_t pieces)
    {
        for (const Step& s : steps)
            if (s.pieces == pieces)
                return s.at - 0.3f;
        return -1.0f;
    };
    EXPECT_NEAR(firstOf(10), 1.0f, 0.12f);
    EXPECT_NEAR(firstOf(20), 2.0f, 0.12f);
    EXPECT_EQ(steps.back().pieces, 20);

    // A release before the repeat is a tap of one piece; after it, nothing more.
    EXPECT_EQ(hold.Release(), 0);
    hold.Press();
    hold.Update(0.1f);
    EXPECT_EQ(hold.Release(), 1);
    EXPECT_EQ(hold.Update(1.0f), 0);
}

class EnhanceMaterialButtonTest : public heroine_testing::EquipmentTest
{
protected:
    EnhanceMaterialButtonTest()
    {
        engine::GameObject* popup = engine::GameObject::Create("Popup", canvasObject);
        calculator = popup->AddComponent<UICharacterInfo_Equipment_EnhanceCalcu>();
        for (int32_t id : EnhanceMaterialIds)
        {
            engine::GameObject* o = engine::GameObject::Create("Material", popup);
            auto* add = o->AddComponent<UICharacterInfo_Equipment_Button_EnhanceItem>();
            add->ItemID = id;
            adds.push_back(add);
        }
        RunFrames(1);
        BroadcastLogin();
        sender = Record({M::Event_CharacerInfo_Equipment_PressUnlock});
        sender->SendMessageImmediate(M::Event_CharacterInfo_UserData, player);
        sender->SendMessageImmediate(M::Event_CharacterInfo_Equipment_Click_Equipment, Heroine(1)->GetEquipment(0));
    }

    /// Holds the button for that many seconds and releases it.
    void Hold(UICharacterInfo_Equipment_Button_EnhanceItem* button, float seconds)
    {
        button->OnPress();
        RunFrames(static_cast<int>(seconds * 60.0f));
        button->OnRelease();
        RunFrames(1);
    }

    UICharacterInfo_Equipment_EnhanceCalcu* calculator = nullptr;
    std::vector<UICharacterInfo_Equipment_Button_EnhanceItem*> adds;
    BusRecorder* sender = nullptr;
};

TEST_F(EnhanceMaterialButtonTest, HoldingNeverTakesMoreThanHeldAndStopsAtTheFullRate)
{
    // 3 pieces of 100 held, 5 % each over the base 50 %: all three and no more.
    player->SetItem(100, 3);
    Hold(adds[0], 3.0f);
    EXPECT_EQ(adds[0]->Chosen(), 3);
    EXPECT_EQ((*calculator->Record()->_AddEnhance)[100], 3);
    EXPECT_FLOAT_EQ(calculator->Record()->RatebendObj.TotalRate, 65.0f);

    // 20 of 101 at 10 % each: four more pass 100 %, and the hold is released there.
    Hold(adds[1], 3.0f);
    EXPECT_FLOAT_EQ(calculator->Record()->RatebendObj.TotalRate, 100.0f);
    EXPECT_EQ((*calculator->Record()->_AddEnhance)[101], 4);
    EXPECT_GE(sender->Count(M::Event_CharacerInfo_Equipment_PressUnlock), 1u);
    EXPECT_EQ(adds[1]->Chosen(), 4);
}

TEST_F(EnhanceMaterialButtonTest, MaterialRateFollowsThePieceLevelsRow)
{
    EXPECT_FLOAT_EQ(adds[0]->MaterialRate(), 5.0f);
    EXPECT_FLOAT_EQ(adds[2]->MaterialRate(), 20.0f);
}

} // namespace
