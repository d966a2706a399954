// The enhancement popup's result effect: the animations of each outcome, the result panel and
// how the panel closes in manual and automatic mode.

#include <gtest/gtest.h>

#include <string>

#include "core/Msg_EnhanceDirection.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "heroine/EquipmentFixture.h"
#include "heroine/UICharacterInfo_Equipment.h"
#include "heroine/UICharacterInfo_Equipment_EnhanceDirect.h"
#include "heroine/UICharacterInfo_Equipment_EnhanceDirectClose.h"
#include "ui/UICharacterInfo_Equipment_Slot.h"

namespace
{

using M = MessageID;
using Kind = Msg_EnhanceDirection::Type;
using Direct = UICharacterInfo_Equipment_EnhanceDirect;

// Every animation lasts half a second.
constexpr const char* SkeletonJson = R"({"bones":[{"name":"root"}],"slots":[{"name":"main","bone":"root","attachment":"main"}],
"skins":[{"name":"default","attachments":{"main":"main"}},{"name":"skin01","attachments":{"main":"skin01"}},
{"name":"skin02","attachments":{"main":"skin02"}},{"name":"skin03","attachments":{"main":"skin03"}}],
"animations":[{"name":"Idle","duration":0.5},{"name":"Success","duration":0.5},{"name":"Fail","duration":0.5},
{"name":"Idle_weapon_upgrade","duration":0.5},{"name":"Idle_weapon_upgrade_start","duration":0.5}]})";

// Plays the result effect on a small skeleton whose animations have known lengths, so that each
// stage can be checked by running a fixed number of frames. The constructor builds the effect's
// layers, panel and texts by hand, Play sends the request, and the recorder catches the sound, the
// attempt's result and the end of the effect. One test walks through the four outcomes in manual
// mode, where a tap closes the panel; the other measures the delay after which automatic mode
// closes it.
class EquipmentEnhanceDirectTest : public heroine_testing::EquipmentTest
{
protected:
    EquipmentEnhanceDirectTest()
    {
        UseTexts({{"KO", "ui_enhance_succeed\tUpgraded\nui_enhance_failed\tNot upgraded\n"
                         "ui_enchant_succeed\tEnchanted\nui_enchant_failed\tNot enchanted\n"}});
        // The skeleton has to be written before the layers are initialized below, since they load
        // it by this path without the ".json" ending.
        tables.WriteText("UISkeletons/fx_equipment_enhance_SkeletonData.json", SkeletonJson);
        engine::GameObject* o = engine::GameObject::Create("EnhanceDirect", canvasObject);
        direct = o->AddComponent<Direct>();
        // Front and back are separate figures made from the same data, so each has its own skin
        // and its own animation track.
        for (auto* layer : {&direct->Front, &direct->Back})
        {
            auto* figure = engine::GameObject::Create("Figure", o)->AddComponent<engine::skeleton::SkeletonGraphic>();
            figure->Initialize("UISkeletons/fx_equipment_enhance_SkeletonData");
            *layer = figure;
        }
        engine::GameObject* close = engine::GameObject::Create("Popup", o);
        // The panel and both effect objects start hidden, so finding one active later means that
        // the effect has shown it.
        close->SetActive(false);
        direct->Popup = close->AddComponent<UICharacterInfo_Equipment_EnhanceDirectClose>();
        direct->Popup->Button = close->AddComponent<engine::ui::Button>();
        direct->SucceedFx = engine::GameObject::Create("SucceedFx", o);
        direct->FailFx = engine::GameObject::Create("FailFx", o);
        direct->SucceedFx->SetActive(false);
        direct->FailFx->SetActive(false);
        direct->ResultText = engine::GameObject::Create("ResultText", o)->AddComponent<engine::ui::Text>();
        direct->ItemName = engine::GameObject::Create("ItemName", o)->AddComponent<engine::ui::Text>();
        recorder = Record({M::Event_EnhanceDirection_End, M::Event_CharacterInfo_Equipment_MultEnhanResult,
                           M::Call_Audio_PlayFX});
        RunFrames(1);
    }

    // Sends the request at once, so the first animations can be checked right after the call,
    // without running a frame.
    void Play(Kind kind, bool succeed)
    {
        auto play = std::make_shared<Msg_EnhanceDirection>();
        play->EnhanceType = kind;
        play->Equipment = Heroine(1)->GetEquipment(0);
        play->Succeed = succeed;
        recorder->SendMessageImmediate(M::Call_EnhanceDirection_Play, play);
    }

    // Returns an empty string when nothing plays on track 0, which is how the table of cases
    // writes an untouched back layer.
    static std::string Playing(const engine::Ref<engine::skeleton::SkeletonGraphic>& figure)
    {
        auto entry = figure->GetAnimationState()->GetCurrent(0);
        return entry ? entry->AnimationName() : std::string();
    }
    // Returns an empty string as long as the figure has no skeleton or no skin set.
    static std::string Skin(const engine::Ref<engine::skeleton::SkeletonGraphic>& figure)
    {
        const auto* skin = figure->GetSkeleton() ? figure->GetSkeleton()->GetSkin() : nullptr;
        return skin ? skin->Name() : std::string();
    }

    Direct* direct = nullptr;
    BusRecorder* recorder = nullptr;
};

TEST_F(EquipmentEnhanceDirectTest, EachOutcomePlaysItsAnimationsAndFillsThePanel)
{
    struct Case
    {
        Kind kind;
        bool succeed;
        const char* skin;
        const char* back;
        const char* queued;
        const char* text;
    };
    // The kind of enhancement picks the skin, the outcome picks the animations, and the two
    // together pick the sentence.
    const Case cases[] = {
        {Kind::Equipment, true, "skin01", "", "Success", "Upgraded"},
        {Kind::Equipment, false, "skin01", "Idle_weapon_upgrade_start", "Fail", "Not upgraded"},
        {Kind::Enchant, true, "skin02", "", "Success", "Enchanted"},
        {Kind::Enchant, false, "skin02", "Idle_weapon_upgrade_start", "Fail", "Not enchanted"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.queued) + " " + c.skin);
        recorder->Clear();
        // The previous case leaves both layers on the idle animation. Without clearing them, the
        // back layer would not be empty in the success cases.
        for (auto* layer : {&direct->Front, &direct->Back})
            (*layer)->GetAnimationState()->ClearTracks();
        Play(c.kind, c.succeed);
        EXPECT_EQ(Skin(direct->Front), c.skin);
        EXPECT_EQ(Skin(direct->Back), c.skin);
        EXPECT_EQ(Playing(direct->Front), Direct::Animation_Idle_weapon_upgrade_start);
        // Success leaves the back layer as it was.
        EXPECT_EQ(Playing(direct->Back), c.back);
        // 35 frames at 60 per second are about 0.58 s, just past the 0.5 s of the start animation,
        // so the outcome's animation is playing and the panel is still hidden.
        RunFrames(35);
        EXPECT_EQ(Playing(direct->Front), c.queued);
        EXPECT_FALSE(direct->Popup->GameObject().ActiveSelf());

        // After 70 frames, about 1.17 s, the second half-second animation is over as well and the
        // panel is up.
        RunFrames(35);
        EXPECT_TRUE(direct->Popup->GameObject().ActiveSelf());
        EXPECT_EQ(direct->SucceedFx->ActiveSelf(), c.succeed);
        EXPECT_EQ(direct->FailFx->ActiveSelf(), !c.succeed);
        EXPECT_EQ(direct->ResultText->GetText(), c.text);
        // Counted over the whole effect so far, so the sound may play only once for each attempt.
        EXPECT_EQ(recorder->Count(M::Call_Audio_PlayFX), 1u);

        // Manual mode: the panel waits for the tap; the tap ends the effect at once.
        RunFrames(180);
        EXPECT_TRUE(direct->Popup->GameObject().ActiveSelf());
        EXPECT_EQ(recorder->Count(M::Event_EnhanceDirection_End), 0u);
        direct->Popup->OnClick();
        EXPECT_FALSE(direct->Popup->GameObject().ActiveSelf());
        EXPECT_EQ(recorder->Count(M::Event_EnhanceDirection_End), 1u);
        // A manual enhancement does not report to the repeat run; that message belongs to
        // automatic mode.
        EXPECT_EQ(recorder->Count(M::Event_CharacterInfo_Equipment_MultEnhanResult), 0u);
        EXPECT_FALSE(direct->SucceedFx->ActiveSelf());
        // The tap puts both layers on the idle animation, including the back layer that a success
        // had left alone.
        EXPECT_EQ(Playing(direct->Front), Direct::Animation_Idle_weapon_upgrade);
        EXPECT_EQ(Playing(direct->Back), Direct::Animation_Idle_weapon_upgrade);
        RunFrames(20);
    }
}

TEST_F(EquipmentEnhanceDirectTest, AutomaticModeClosesThePanelAfterOnePointTwoSeconds)
{
    // Automatic mode and the count are sent before the effect is played, so the effect runs as an
    // attempt of a run.
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_OnAutoModeEnhance);
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_Click_MultEnhance, 3);
    Play(Kind::Equipment, false);
    // -1 stands for not seen yet; the assertions after the loop rely on it.
    int shownAt = -1;
    int closedAt = -1;
    // Ends at the frame in which the effect ends, or after 240 frames (4 s), so a panel that never
    // closes fails the test instead of hanging it.
    for (int frame = 0; frame < 240 && closedAt < 0; ++frame)
    {
        RunFrames(1);
        if (shownAt < 0 && direct->Popup->GameObject().ActiveSelf())
            shownAt = frame;
        if (recorder->Count(M::Event_EnhanceDirection_End) > 0)
            closedAt = frame;
    }
    ASSERT_GE(shownAt, 0);
    ASSERT_GE(closedAt, 0);
    const float seconds = static_cast<float>(closedAt - shownAt) / 60.0f;
    // 1.2 s are 72 frames; the tolerance of 0.05 s allows three frames either way.
    EXPECT_NEAR(seconds, 1.2f, 0.05f);
    EXPECT_FALSE(direct->Popup->GameObject().ActiveSelf());
    // The attempt is reported before the effect ends.
    ASSERT_EQ(recorder->Ids(), (std::vector<M>{M::Call_Audio_PlayFX, M::Event_CharacterInfo_Equipment_MultEnhanResult,
                                               M::Event_EnhanceDirection_End}));
    // Index 1 is the attempt's result, as the list of ids above has just established, and it must
    // carry the failure that was played.
    EXPECT_EQ(*recorder->Messages()[1].data.As<UICharacterInfo_Equipment::State>(),
              UICharacterInfo_Equipment::State::Fail);
}

} // namespace
