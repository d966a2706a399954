// The unit detail screen over a battle frame, drawn with the SDL2 backend under the dummy
// video driver: a monster lifted by the hold controller, its debuffs and buffs with turns, the
// chosen condition's description, its stats and its skill cards, in the built pack's card
// frames. Card and icon art from the bundles is not loaded: those images draw nothing.
//
// The stored picture is src/battle/view/detail/screenshot/testdata/detail_screen.png. When it
// is missing the test writes it and says so; delete it to accept a deliberate change of the look.

#include <gtest/gtest.h>

#include "battle/view/camera/InGameResolutionCamera.h"
#include "buildpaths/BuildPaths.h"
#include "battle/view/detail/DetailTestSupport.h"
#include "battle/view/detail/UIBattleDetailInfo_ConditionList.h"
#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/testing/ScreenshotFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"

namespace
{

using namespace detail_testing;
using C = Type_Condition;

class DetailScreen : public engine::testing::ScreenshotFixture<DetailTest>
{
protected:
    void SetUp() override
    {
        OpenScreen(640, 360);
        engine::ui::InstallUi(*engine);
        // The built pack's sprites: the skill cards' frames.
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
    }
    void TearDown() override
    {
        engine::Resources::SetRoot({});
        engine::testing::ScreenshotFixture<DetailTest>::TearDown();
    }
};

TEST_F(DetailScreen, AMonstersDetailOverTheBattlefield)
{
    auto* camera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(InGameResolutionCamera::FitSize(InGameResolutionCamera::ReferenceWidth,
                                                                InGameResolutionCamera::ReferenceHeight));
    camera->SetMain(true);
    camera->SetCullingMask(engine::Camera::AllLayers & ~(engine::Camera::LayerBit(26) | engine::Camera::LayerBit(27)));
    BattleDetailTemplates::Install(GameObject::Create("BattleView"), nullptr);

    BattleCharacterValkyrie* heroine = Heroine(31, 1000);
    heroine->Transform().SetPosition({-2.2f, -1.2f, 0});
    heroine->ChangeState(BattleCharacter::State::Stand);
    BattleCharacterMonster* monster = Monster(90001, 500);
    monster->Transform().SetPosition({2.2f, -1.2f, 0});
    monster->ChangeState(BattleCharacter::State::Stand);
    monster->Data()->CurrentHp = 140;
    monster->Data()->SetUIStat(Type_Attribution::Attack, 300);
    monster->Data()->SetInGameStat(Type_Attribution::Attack, 300);
    monster->Data()->UpdateAllCurrentStat();
    Post(Stat(monster, C::attack_down, 1500, 3));
    Post(Dot(monster, C::poison_dot, 70, 2));
    Post(Stat(monster, C::attack_up, 1000, 2));

    GameObject* ui = GameObject::Create("UIRoot");
    ui->AddComponent<engine::ui::Canvas>();
    ui->AddComponent<engine::ui::CanvasScaler>()->SetReferenceResolution({1280, 720});
    GameObject* screen = engine::Templates::Instantiate(BattleDetailTemplates::DetailInfoTemplate, ui);
    Send(ID::Call_Tutorial_ShowDetailView, BattleCharacter::ToPayload(monster));
    Send(ID::Event_BattleDetail_SelectionCharacter, BattleCharacter::ToPayload(monster));
    RunFrames(2);
    auto* debuffs = screen->FindInChildren("LeftCondition")->FindInChildren("DebuffList")
                        ->GetComponent<UIBattleDetailInfo_ConditionList>();
    ASSERT_FALSE(debuffs->Items().empty());
    debuffs->Items().front()->OnClick();
    RunFrames(3);

    ExpectStoredPicture("detail_screen", "src/battle/view/detail/screenshot/testdata/detail_screen.png");
}

} // namespace
