// The enhancement production: skins, layers, the result panel and its texts.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/MessageManager.h"
#include "core/Msg_EnhanceDirection.h"
#include "game/Audio.h"
#include "game/testing/GameTestSupport.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "model/Data_Affiliation.h"
#include "tables/Table_House.h"
#include "tables/Table_Manager.h"
#include "ui/SmallPopupTemplates.h"
#include "ui/UICommonTemplates.h"
#include "ui/UICharacterInfo_Equipment_Slot.h"
#include "ui/UIEnhanceDirection.h"
#include "ui/UIWorkshopAffiliationRune.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using M = MessageID;
using Kind = Msg_EnhanceDirection::Type;

// Each skin gives the slot an attachment of its own name, and the skin and animation names must
// match the constants in `UIEnhanceDirection`. Every animation lasts one second, which the frame
// counts in the tests rely on.
constexpr const char* SkeletonJson = R"({"bones":[{"name":"root"}],"slots":[{"name":"main","bone":"root","attachment":"main"}],
"skins":[{"name":"default","attachments":{"main":"main"}},{"name":"skin01","attachments":{"main":"skin01"}},
{"name":"skin02","attachments":{"main":"skin02"}},{"name":"skin03","attachments":{"main":"skin03"}}],
"animations":[{"name":"Idle","duration":1.0},{"name":"Success","duration":1.0},{"name":"Fail","duration":1.0}]})";

// Builds the popup from its template with a small skeleton, a few Korean texts and one table row,
// and records the messages it sends.
class EnhanceDirectionTest : public ui_testing::UIFrameworkTest
{
protected:
    EnhanceDirectionTest()
    {
        // The skeleton, templates and texts are set up before `Instantiate`, which builds the
        // popup from them.
        resources.Write("UISkeletons/fx_ui_enhance_direction_SkeletonData.json", SkeletonJson);
        RegisterCommonWidgetTemplates();
        RegisterSmallPopupTemplates();
        UseTexts({{"KO", "ui_enchant_failed\t인챈트 실패\nui_runestudy_succeed\t연구 성공\n"
                         "ui_runestudy_failed\t연구 실패\nui_attack\t공격력\n"}});
        recorder = Record({M::Call_InputEvent_Lock, M::Call_InputEvent_Unlock, M::Call_Audio_PlayFX,
                           M::Event_EnhanceDirection_End});
        engine::GameObject* o = engine::Templates::Instantiate("UI/UIEnhanceDirection", canvasObject);
        direction = o->GetComponent<UIEnhanceDirection>();
        RunFrames(1);
    }

    // Sent immediately, so the lock, skins and tracks can be checked right after this returns,
    // without running a frame.
    void Play(std::shared_ptr<Msg_EnhanceDirection> request)
    {
        MessageManager::Instance().SendImmediate(M::Call_EnhanceDirection_Play, nullptr, request);
    }

    static std::string Skin(const engine::Ref<engine::skeleton::SkeletonGraphic>& figure)
    {
        // A figure without a skeleton or skin gives an empty string, so the comparison fails with
        // a readable message instead of crashing on null.
        const auto* skin = figure->GetSkeleton() ? figure->GetSkeleton()->GetSkin() : nullptr;
        return skin ? skin->Name() : std::string();
    }

    static std::string Playing(const engine::Ref<engine::skeleton::SkeletonGraphic>& figure)
    {
        auto entry = figure->GetAnimationState()->GetCurrent(0);
        return entry ? entry->AnimationName() : std::string();
    }

    // Must stay declared above `tables`, whose initializer uses it; members are constructed in
    // declaration order.
    game_testing::TempResources resources{"enhance_direction"};
    game_testing::FixtureTables tables{resources, {{"House", "1,1,1,icon_rune,1,15,0,1_1,1\n"}}};
    BusRecorder* recorder = nullptr;
    UIEnhanceDirection* direction = nullptr;
};

// Covers the failure path: skin of the kind, "Idle" on the back layer, "Fail" on the front, then
// the panel with its failure effect, sound and sentence.
TEST_F(EnhanceDirectionTest, FailedEnchantment)
{
    ASSERT_NE(direction, nullptr);
    auto request = std::make_shared<Msg_EnhanceDirection>();
    request->EnhanceType = Kind::Enchant;
    request->Succeed = false;
    Play(request);
    // Compares the whole list, so a sound, unlock or end event sent too early would fail here as
    // well.
    EXPECT_EQ(recorder->Ids(), std::vector<MessageID>{M::Call_InputEvent_Lock}) << "locked at once";
    EXPECT_EQ(Skin(direction->Front), "skin02");
    EXPECT_EQ(Skin(direction->Back), "skin02");
    EXPECT_EQ(Playing(direction->Back), "Idle");
    EXPECT_EQ(Playing(direction->Front), "Fail");
    EXPECT_TRUE(direction->DirectionEquipmentSlot->GameObject().ActiveSelf());

    // Enough frames for the one-second "Fail", which starts at once, plus the frame `ShowResult`
    // waits before filling the panel.
    RunFrames(64);
    EXPECT_FALSE(direction->Front->GameObject().ActiveSelf());
    EXPECT_TRUE(direction->Popup->ActiveSelf());
    EXPECT_TRUE(direction->FailFx->ActiveSelf());
    EXPECT_FALSE(direction->SucceedFx->ActiveSelf());
    EXPECT_EQ(direction->ResultText->GetText(), "인챈트 실패");
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Unlock), 1u);
    EXPECT_EQ(recorder->Count(M::Event_EnhanceDirection_End), 1u);
    // Makes sure the loop below really checks a sound; with none recorded it would pass without
    // comparing anything.
    ASSERT_EQ(recorder->Count(M::Call_Audio_PlayFX), 1u);
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_Audio_PlayFX)
            EXPECT_EQ(*m.data.As<Audio>(), Audio::ui_effect_upgrade_fail);
}

// Covers the success path, in which two animations run in turn and only the second may open the
// panel.
TEST_F(EnhanceDirectionTest, SuccessfulRuneResearchAfterIdleAlone)
{
    ASSERT_NE(direction, nullptr);
    auto rune = std::make_shared<Data_Affiliation::Rune>(Type_Affiliation::None, 1);
    rune->SetRuneData(Table_Manager::Instance().GetData<Table_House>(1));
    // At the maximum level the two frame checks mean something: the animation must suppress the
    // maximum frame that the result panel then shows.
    rune->Level = Data_Affiliation::RuneMaxLevel;
    auto request = std::make_shared<Msg_EnhanceDirection>();
    request->EnhanceType = Kind::AffiliationRune;
    request->AffiliationRune = engine::Payload(rune);
    Play(request);
    EXPECT_EQ(Skin(direction->Front), "skin03");
    EXPECT_EQ(Playing(direction->Front), "Idle");
    EXPECT_FALSE(direction->DirectionAffiliationRune->ShowsMaxFrame()) << "the animation forces the normal frame";

    RunFrames(64); // "Idle" has completed, "Success" plays
    EXPECT_EQ(Playing(direction->Front), "Success");
    EXPECT_FALSE(direction->Popup->ActiveSelf()) << "the end of Idle alone does nothing";
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Unlock), 0u);

    // Together with the 64 frames before, 126 frames cover two one-second animations and the extra
    // frame before the panel is filled.
    RunFrames(62);
    EXPECT_TRUE(direction->Popup->ActiveSelf());
    EXPECT_TRUE(direction->SucceedFx->ActiveSelf());
    EXPECT_TRUE(direction->AffiliationRune->ShowsMaxFrame());
    // `rfind` with position 0 can match only at the start, so this is a prefix test: the stat name
    // and plus sign are fixed, the number after them is left open.
    EXPECT_EQ(direction->ItemName->GetText().rfind("공격력 +", 0), 0u) << direction->ItemName->GetText();
    EXPECT_EQ(direction->ResultText->GetText(), "연구 성공");
    EXPECT_EQ(recorder->Count(M::Event_EnhanceDirection_End), 1u);

    // A second play ends once more, not twice.
    recorder->Clear();
    // Reuses the same popup, whose complete listener is already registered. The 130 frames again
    // span "Idle", "Success" and the filling of the panel, so a duplicate listener would show up
    // as a second end event.
    Play(request);
    RunFrames(130);
    EXPECT_EQ(recorder->Count(M::Event_EnhanceDirection_End), 1u);
}

} // namespace
