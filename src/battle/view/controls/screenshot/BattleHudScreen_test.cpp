// A battle frame's HUD drawn with the SDL2 backend under the dummy video driver: a heroine
// and a monster with their info bars (the monster hurt, its trail still showing), a damage
// and a healing text over them, and the controls at the upper right with automatic play on
// and the speed at x1.8. The bars' pictures are plain ones the test writes; the controls
// carry the HUD's placeholder art.
//
// The stored picture is src/battle/view/controls/screenshot/testdata/battle_hud.png. When it
// is missing the test writes it and says so; delete it to accept a deliberate change of the
// look.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "records/Msg_BattleFX.h"
#include "battle/testing/BattleTestSupport.h"
#include "battle/view/controls/BattleControlsInstaller.h"
#include "battle/view/unit/BattleUnitHudInstaller.h"
#include "core/SaveManager.h"
#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/render/ScreenshotCompare.h"
#include "engine/testing/ScreenshotFixture.h"
#include "engine/ui/UiSystem.h"

namespace
{

using namespace battle_testing;
using ID = MessageID;

void WriteSolid(const std::string& name, engine::testing::Rgba colour)
{
    ASSERT_TRUE(engine::testing::WriteTestPicture(engine::Resources::Root() / (name + ".png"), 8, 8,
                                                  [colour](int, int) { return colour; }));
}

class BattleHudScreen : public engine::testing::ScreenshotFixture<BattleTest>
{
protected:
    void SetUp() override
    {
        WriteSolid("ui_ingame_hpbar_high", {80, 200, 90});
        WriteSolid("ui_ingame_hpbar_mid", {230, 190, 60});
        WriteSolid("ui_ingame_hpbar_low", {230, 110, 40});
        WriteSolid("ui_ingame_hpbar_trail", {220, 60, 50});
        WriteSolid("ui_ingame_awake_back", {40, 40, 60});
        WriteSolid("ui_ingame_awake_point", {240, 200, 60});
        WriteSolid("ui_ingame_rebirth", {230, 120, 200});
        OpenScreen(960, 540);
        engine::ui::InstallUi(*engine);
        SaveManager::SetString(SaveManager::Key::UserID, "player");
    }

    static void Text(BattleCharacter* unit, Type_Text type, const char* text)
    {
        auto msg = std::make_shared<Msg_BattleCharacterText>();
        msg->Target = unit;
        msg->TextType1 = type;
        msg->Text1 = text;
        Send(ID::Call_Battle_CharacterText, engine::Payload(msg));
    }
};

TEST_F(BattleHudScreen, BarsTextsAndTheControlsOverTheUnits)
{
    SaveManager::SetInt(SaveManager::Key::InGame_SpeedUp, 2);
    SaveManager::SetInt(SaveManager::Key::InGame_Auto_v2, 1);

    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->Transform().SetLocalPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(3.6f);
    camera->SetMain(true);
    engine::GameObject* uiCamera = engine::GameObject::Create("UICamera");
    uiCamera->AddComponent<engine::Camera>()->SetCullingMask(0u);

    BattleUnitHudInstaller::RegisterTemplates();
    engine::GameObject* view = engine::GameObject::Create("BattleView");
    engine::GameObject* canvas = BattleControlsInstaller::InstallCanvas(view, uiCamera);
    engine::GameObject* hud = engine::GameObject::Create("InGameUI", canvas);
    BattleUnitHudInstaller::Install(canvas, hud);
    BattleControlsInstaller::Install(view, hud);

    BattleCharacterValkyrie* heroine = Heroine(30, 1000);
    heroine->Transform().SetPosition({-2.4f, -2.0f, 0});
    heroine->ChangeState(BattleCharacter::State::Stand);
    BattleCharacterMonster* monster = Monster(3, 500);
    monster->Transform().SetPosition({2.4f, -2.0f, 0});
    monster->ChangeState(BattleCharacter::State::Stand);
    Send(ID::Event_Battle_CreatedAlly, BattleCharacter::ToPayload(heroine));
    Send(ID::Event_Battle_CreatedMonster, BattleCharacter::ToPayload(monster));
    Send(ID::Call_Battle_ShowCharacterInfoBar);
    RunFrames(2);

    monster->Data()->CurrentHp = 200; // the fill drops at once, the trail follows later
    Text(monster, Type_Text::PhysicalDamage, "300");
    Text(heroine, Type_Text::Recovery, "120");
    RunFrames(6);

    ExpectStoredPicture("battle_hud", "src/battle/view/controls/screenshot/testdata/battle_hud.png");
}

} // namespace
