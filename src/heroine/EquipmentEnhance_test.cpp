// The enhancement popup's controller and calculator together: the request, its reply and
// error, the slot walk, and repeat runs against a scripted server and result effect.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_EnhanceDirection.h"
#include "core/Msg_UICharacter_Equipment_ItemSelected.h"
#include "core/Msg_UICharacter_Equipment_MultEnhanResult.h"
#include "engine/ui/Text.h"
#include "heroine/EquipmentFixture.h"
#include "heroine/UICharacterInfo_Equipment.h"
#include "heroine/UICharacterInfo_Equipment_Button_EnhanceItem.h"
#include "heroine/UICharacterInfo_Equipment_Button_TapMove.h"
#include "heroine/UICharacterInfo_Equipment_EnhanceCalcu.h"
#include "model/Data_Equipment.h"
#include "net/Packet_HeroEquipment.h"

namespace
{

using M = MessageID;
using State = UICharacterInfo_Equipment::State;

// Both components sit on one bare popup object, and the recorder plays the server and the result
// effect through Serve. A test sets `script`, acts by sending messages, then lets frames run so
// that the queued replies arrive.
class EquipmentEnhanceTest : public heroine_testing::EquipmentTest
{
protected:
    EquipmentEnhanceTest()
    {
        player->SetGold(100000);
        BroadcastLogin();
        engine::GameObject* popup = engine::GameObject::Create("UICharacterInfo_MainEquipment", canvasObject);
        calculator = popup->AddComponent<UICharacterInfo_Equipment_EnhanceCalcu>();
        controller = popup->AddComponent<UICharacterInfo_Equipment>();
        // The controller is built without its template, so it gets empty panels here, before its
        // first frame. The loop runs over pointers to the fields because it has to assign them.
        for (auto* panel : {&controller->NormalPanel, &controller->GrowthInfo, &controller->MaterialInfo,
                            &controller->LevelUpInfo})
            *panel = engine::GameObject::Create("Panel", popup);
        // Serve, Requests, Stops and Result depend on ids in this list; dropping one would leave a
        // reply unsent or a helper empty.
        recorder = Record({M::Request_Net_Packet, M::Event_EnhanceDirection_Begin, M::Event_EnhanceDirection_End,
                           M::Call_EnhanceDirection_Play, M::Event_CharacterInfo_Equipment_lackItem,
                           M::Call_UI_MessageAfterPush, M::Event_CharacterInfo_Equipment_Click_Equipment});
        recorder->SetReaction([this](BusRecorder& self, const BusRecorder::Received& m) { Serve(self, m); });
        RunFrames(1);
        // A second login, now that the components have had a frame to start; the heroine follows
        // it, so the player is announced first.
        BroadcastLogin();
        recorder->SendMessageImmediate(M::Event_CharacterInfo_SetValkyrieData, Heroine(1));
        RunFrames(1);
    }

    /// The scripted server ("S" success, "F" failure, "E" error, one letter per request) and
    /// the result effect, which reports each result and ends it.
    void Serve(BusRecorder& self, const BusRecorder::Received& m)
    {
        if (m.id == M::Request_Net_Packet)
        {
            // Once the script is used up, requests succeed. `answered` moves on for refused
            // requests too, so it is the index of the next letter rather than a count of
            // successful replies.
            const char outcome = answered < script.size() ? script[answered] : 'S';
            ++answered;
            auto packet = m.data.As<Network::Packet_HeroEquipment>();
            // The server takes its price for every attempt it answers.
            if (outcome != 'E')
                player->SetGold(player->Gold() - PricePerAttempt);
            // Replies are queued with SendMessage, so they arrive after the handler that sent the
            // request has finished. The gold has gone by then. An error hands back the request
            // packet itself and takes no gold.
            if (outcome == 'E')
                self.SendMessage(M::Response_Net_Error, m.data);
            else if (packet && packet->SetResponseJsonText(outcome == 'S' ? R"({"is_success":true})"
                                                                          : R"({"is_success":false})"))
                self.SendMessage(M::Response_Net_Packet, m.data);
        }
        else if (m.id == M::Call_EnhanceDirection_Play)
        {
            // In a repeat run the result is reported before the end of the effect, and a message
            // without a play record counts as a failure. A single enhancement gets only the end.
            auto play = m.data.As<Msg_EnhanceDirection>();
            if (controller->AutoMode())
                self.SendMessage(M::Event_CharacterInfo_Equipment_MultEnhanResult,
                                 play && play->Succeed ? State::Success : State::Fail);
            self.SendMessage(M::Event_EnhanceDirection_End);
        }
    }

    // Acts as a material widget: the quantity travels in GetCount, while Count stays 0. Each call
    // covers one material, and earlier choices of other materials are kept.
    void Choose(int32_t item, int32_t count, float rate)
    {
        auto selected = std::make_shared<Msg_UICharacter_Equipment_ItemSelected>();
        selected->ItemID = item;
        selected->Count = 0;
        selected->Rate = rate;
        selected->GetCount = count;
        recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_Click_EnhanceItem, selected);
    }

    // The target percentage and the repeat mode are set before the count is sent. The default
    // target of 50 equals the base rate, 5000 of 10000, so it is met without any materials.
    void Run(int32_t count, int32_t target = 50)
    {
        recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_AutoPercentLoad, target);
        recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_OnAutoModeEnhance);
        recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_Click_MultEnhance, count);
    }

    std::vector<std::shared_ptr<Network::Packet_HeroEquipment>> Requests() const
    {
        std::vector<std::shared_ptr<Network::Packet_HeroEquipment>> sent;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                sent.push_back(m.data.As<Network::Packet_HeroEquipment>());
        return sent;
    }

    /// The stop reasons posted so far.
    std::vector<int32_t> Stops() const
    {
        // The message name speaks of a lacking item, but its number is the reason for a stop of
        // any kind: the cases below expect 0 after the last attempt or a pressed stop, 2 for a
        // target out of reach and 3 for a refused request.
        std::vector<int32_t> reasons;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Event_CharacterInfo_Equipment_lackItem)
                reasons.push_back(*m.data.As<int32_t>());
        return reasons;
    }

    /// The result record the result popup is given.
    std::shared_ptr<Msg_UICharacter_Equipment_MultEnhanResult> Result() const
    {
        // The first delivery found decides, so the recorder has to be cleared between runs or an
        // earlier run's record would be returned.
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_UI_MessageAfterPush)
                if (auto delivery = m.data.As<Msg_DeliveryData>())
                    return delivery->SendMessageData.As<Msg_UICharacter_Equipment_MultEnhanResult>();
        return nullptr;
    }

    // Differs from the 100 gold the enhancement row asks for, so a result that added up the
    // popup's own price instead of the gold really taken would show: 2 attempts give 600, not 200.
    static constexpr int32_t PricePerAttempt = 300;
    UICharacterInfo_Equipment_EnhanceCalcu* calculator = nullptr;
    UICharacterInfo_Equipment* controller = nullptr;
    BusRecorder* recorder = nullptr;
    std::string script;
    // Index into `script`; the two have to be reset together.
    size_t answered = 0;
};

TEST_F(EquipmentEnhanceTest, RequestListsTheMaterialsInIdOrderForThePieceOnShow)
{
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_NextButton);
    ASSERT_EQ(controller->CurrentSlot(), 1);
    // Chosen in falling id order, while the request below has to list 100 first.
    Choose(102, 1, 20.0f);
    Choose(100, 2, 5.0f);
    EXPECT_EQ(calculator->Record()->UseGold, 100 + 40 + 2 * 10);
    script = "S";
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_Click_Enhance);

    // No frame has run yet: the request goes out while the click is being handled.
    const auto sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->HeroId, 1);
    EXPECT_EQ(sent[0]->RequestData()->index, 1);
    ASSERT_EQ(sent[0]->RequestData()->items.size(), 2u);
    EXPECT_EQ(sent[0]->RequestData()->items[0].item_id, 100);
    EXPECT_EQ(sent[0]->RequestData()->items[0].quantity, 2);
    EXPECT_EQ(sent[0]->RequestData()->items[1].item_id, 102);
    EXPECT_EQ(sent[0]->RequestData()->items[1].quantity, 1);
    // The busy state starts before the request leaves; the chosen materials are dropped for
    // the calculator too, since both read one map.
    EXPECT_EQ(recorder->Ids()[recorder->Ids().size() - 2], M::Event_EnhanceDirection_Begin);
    EXPECT_TRUE(calculator->Record()->_AddEnhance->empty());

    // Time for the reply, the effect and its end, which are queued one after the other.
    RunFrames(3);
    ASSERT_EQ(recorder->Count(M::Call_EnhanceDirection_Play), 1u);
    EXPECT_EQ(recorder->Count(M::Event_EnhanceDirection_End), 1u);
}

TEST_F(EquipmentEnhanceTest, AnErrorEndsTheBusyStateWithoutAnEffect)
{
    Choose(100, 1, 5.0f);
    script = "E";
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_Click_Enhance);
    RunFrames(3);
    // This end must come from the controller: Serve posts one only in answer to a play message,
    // and none is sent here.
    EXPECT_EQ(recorder->Count(M::Event_EnhanceDirection_End), 1u);
    EXPECT_EQ(recorder->Count(M::Call_EnhanceDirection_Play), 0u);
    // A single enhancement posts no stop reason; a repeat run refused by the server does.
    EXPECT_TRUE(Stops().empty());
}

TEST_F(EquipmentEnhanceTest, PreviousAndNextWrapBetweenTheTwoSlots)
{
    // Starting at slot 0, previous goes to 1 rather than -1, and next from 1 returns to 0.
    const std::pair<M, int32_t> steps[] = {{M::Event_CharacterInfo_Equipment_PreviousButton, 1},
                                           {M::Event_CharacterInfo_Equipment_PreviousButton, 0},
                                           {M::Event_CharacterInfo_Equipment_NextButton, 1},
                                           {M::Event_CharacterInfo_Equipment_NextButton, 0}};
    for (const auto& [step, slot] : steps)
    {
        recorder->SendMessageImmediate(step);
        EXPECT_EQ(controller->CurrentSlot(), slot);
    }
    // Picking slot 1 with its widget, then next, shows slot 0.
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_Click_Equipment, Heroine(1)->GetEquipment(1));
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_NextButton);
    EXPECT_EQ(controller->CurrentSlot(), 0);
}

TEST_F(EquipmentEnhanceTest, RepeatRunsCountTheirAttemptsAndStopForTheirReason)
{
    struct Case
    {
        const char* name;
        int32_t count, target;
        std::string script;
        int stopAtRequest; // press stop once this many requests went out; 0: never
        size_t requests;
        int32_t reason, successes, failures;
    };
    const Case cases[] = {
        {"three attempts", 3, 50, "SFF", 0, 3, 0, 1, 2},
        {"stop during the second of ten", 10, 50, "FS", 2, 2, 0, 1, 1},
        // Without materials chosen the rate stays at the base 50 %.
        {"unreachable target", 3, 100, "", 0, 0, 2, 0, 0},
        // The refused second attempt is not counted and no third one is sent.
        {"error mid-run", 5, 50, "SEF", 0, 2, 3, 1, 0},
    };
    // The cases share one popup, so a count or mode left over from one run would show in the next;
    // the checks at the end of the body make sure that nothing is.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        recorder->Clear();
        script = c.script;
        answered = 0;
        Run(c.count, c.target);
        for (int frame = 0; frame < 60; ++frame)
        {
            // The request count stays at 2 once the run has stopped, so stop is pressed again on
            // the later frames, and there must still be a single reason. The attempt under way is
            // finished and counted, giving 1 success and 1 failure.
            if (c.stopAtRequest > 0 && Requests().size() == static_cast<size_t>(c.stopAtRequest))
                recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_Button_Stophance);
            RunFrames(1);
        }
        EXPECT_EQ(Requests().size(), c.requests);
        EXPECT_EQ(Stops(), std::vector<int32_t>{c.reason});
        const auto result = Result();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->stringNum, c.reason);
        // CountNum is the number asked for, not the attempts made: 10 in the stopped run, where
        // only 2 took place.
        EXPECT_EQ(result->CountSetting->CountNum, c.count);
        EXPECT_EQ(result->CountSetting->SuccessNum, c.successes);
        EXPECT_EQ(result->CountSetting->FailNum, c.failures);
        // The gold reported is what the server took: every answered attempt, the first one
        // included, a refused one not.
        ASSERT_TRUE(result->Useitem);
        // A run that spent nothing may have no gold entry, so a missing key counts as 0. For the
        // run with the refused attempt the sum is 300 * (1 + 0) = 300.
        const auto gold = result->Useitem->find(UICharacterInfo_Equipment::GoldKey);
        EXPECT_EQ(gold == result->Useitem->end() ? 0 : gold->second,
                  PricePerAttempt * (c.successes + c.failures));
        // The result popup ends the run.
        recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_MultResetInfo, result->CurrentEquipment);
        RunFrames(2);
        EXPECT_FALSE(controller->AutoMode());
        EXPECT_EQ(controller->Counts()->SuccessNum + controller->Counts()->FailNum, 0);
    }
}

} // namespace

namespace
{

// Unlike the fixture above, its tests load the popup's template, so the wiring of buttons, texts
// and panels is tested as well.
class EnhancePopupTemplateTest : public heroine_testing::EquipmentTest
{
};

TEST_F(EnhancePopupTemplateTest, ThePopupShowsRatesTakesATapAndSendsTheRequest)
{
    engine::GameObject* popup = engine::Templates::Instantiate("UI/UICharacterInfo_MainEquipment", canvasObject);
    ASSERT_NE(popup, nullptr);
    auto* recorder = Record({M::Request_Net_Packet, M::Call_Popup_ShowToast});
    RunFrames(1);
    BroadcastLogin();
    recorder->SendMessageImmediate(M::Event_CharacterInfo_UserData, player);
    recorder->SendMessageImmediate(M::Event_CharacterInfo_SetValkyrieData, Heroine(1));
    RunFrames(1);
    engine::GameObject* normal = popup->GetComponent<UICharacterInfo_Equipment>()->NormalPanel.Get();
    ASSERT_NE(normal, nullptr);
    auto text = [&](const char* path) { return normal->Find(path)->GetComponentInChildren<engine::ui::Text>(true)->GetText(); };
    // From the tables: 500 and 2000 points of 10000 are 5 % and 20 %, and the row's 5000 points
    // are the base of 50 %.
    EXPECT_EQ(text("Material100/Rate"), "5%");
    EXPECT_EQ(text("Material102/Rate"), "20%");
    EXPECT_EQ(text("PercentInfo/TotalRate"), "50(+0)%");

    // Nothing chosen: the enhance button only explains.
    normal->Find("Button_Enhance")->GetComponent<UIButtonBase>()->OnClick();
    RunFrames(1);
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowToast), 1u);
    EXPECT_EQ(recorder->Count(M::Request_Net_Packet), 0u);

    auto* add = normal->Find("Material101/Add")->GetComponent<UICharacterInfo_Equipment_Button_EnhanceItem>();
    // A press and release with no frame between them is one tap, so one piece of 101: 10 % on top
    // of 50 %, shown in the base and not in the bracketed bonus.
    add->OnPress();
    add->OnRelease();
    RunFrames(1);
    EXPECT_EQ(text("PercentInfo/TotalRate"), "60(+0)%");
    RunFrames(30); // past the button's repeat guard
    normal->Find("Button_Enhance")->GetComponent<UIButtonBase>()->OnClick();
    RunFrames(1);
    ASSERT_EQ(recorder->Count(M::Request_Net_Packet), 1u);
    const auto sent = recorder->Messages().back().data.As<Network::Packet_HeroEquipment>();
    ASSERT_TRUE(sent);
    // Materials with a count of 0 are left out of the request.
    ASSERT_EQ(sent->RequestData()->items.size(), 1u);
    EXPECT_EQ(sent->RequestData()->items[0].item_id, 101);
}

TEST_F(EnhancePopupTemplateTest, EachCapPanelCarriesItsShortcutsAndTheFinalCapHandsThemThePiece)
{
    using Move = UICharacterInfo_Equipment_Button_TapMove::ShortMove;
    struct Case
    {
        const char* name;
        int32_t heroineLevel, awake, pieceLevel;
        const char* panel;
        std::vector<Move> shortcuts;
    };
    // Awakening 0 caps the pieces at 5 and the heroine at 30, awakening 1 at 10 and 60, the last.
    const Case cases[] = {
        {"heroine below her level cap", 1, 0, 5, "LevelUpInfo", {Move::Level, Move::Stage}},
        {"heroine at her level cap", 30, 0, 5, "MaterialInfo", {Move::Awaken, Move::Stage}},
        {"final cap", 60, 1, 10, "GrowthInfo", {Move::Equipment}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The heroine is replaced before the popup is made and given her. Her first piece sits at
        // the cap of her awakening, so the normal panel must not show.
        Heroines({Equipped(Hero(1, c.heroineLevel, 60, 0, 0, c.awake), c.pieceLevel, 0, 0)});
        engine::GameObject* popup = engine::Templates::Instantiate("UI/UICharacterInfo_MainEquipment", canvasObject);
        ASSERT_NE(popup, nullptr);
        auto* recorder = Record({});
        RunFrames(1);
        BroadcastLogin();
        recorder->SendMessageImmediate(M::Event_CharacterInfo_UserData, player);
        recorder->SendMessageImmediate(M::Event_CharacterInfo_SetValkyrieData, Heroine(1));
        RunFrames(2);
        auto* controller = popup->GetComponent<UICharacterInfo_Equipment>();
        const std::map<std::string, engine::GameObject*> panels = {{"GrowthInfo", controller->GrowthInfo.Get()},
                                                                   {"MaterialInfo", controller->MaterialInfo.Get()},
                                                                   {"LevelUpInfo", controller->LevelUpInfo.Get()}};
        engine::GameObject* panel = panels.at(c.panel);
        EXPECT_TRUE(panel->ActiveSelf());
        EXPECT_FALSE(controller->NormalPanel->ActiveSelf());
        std::vector<Move> shortcuts;
        // Inactive shortcuts count too, and their order in the panel is compared as well.
        for (auto* shortcut : panel->GetComponentsInChildren<UICharacterInfo_Equipment_Button_TapMove>(true))
        {
            shortcuts.push_back(shortcut->MovingArea);
            // Only the final cap names the piece that can go on to enchantment.
            EXPECT_EQ(shortcut->Equipment(), c.awake == 1 ? Heroine(1)->GetEquipment(0) : nullptr);
        }
        EXPECT_EQ(shortcuts, c.shortcuts);
        // The frame after these calls lets the destruction take place; the old popup must not
        // still be listening when the next case sends its messages.
        engine::GameObject::Destroy(popup);
        engine::GameObject::Destroy(&recorder->GameObject());
        RunFrames(1);
    }
}

} // namespace
