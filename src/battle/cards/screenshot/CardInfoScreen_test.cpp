// The card info window opened by holding a hand card, drawn with the SDL2 backend under the
// dummy video driver: the skill's name and its description with the unit's numbers, above the
// held card. The press is held through the widget itself, so the picture is taken while the
// card is still down.
//
// The stored picture is src/battle/cards/screenshot/testdata/card_info_held.png. When it is
// missing the test writes it and says so; delete it to accept a deliberate change of the look.

#include <gtest/gtest.h>

#include "battle/BattleCharacter.h"
#include "battle/cards/CardTemplates.h"
#include "battle/cards/UISkillCard.h"
#include "battle/cards/graph/SkillGraphTestSupport.h"
#include "battle/cards/graph/SkillValueManager.h"
#include "battle/cards/info/CardInfoTemplates.h"
#include "battle/cards/info/UIBattleCardInfo.h"
#include "core/Type_Attribution.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/testing/ScreenshotFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tables/Table_Skill_info.h"
#include "ui/kit/UITemplateParts.h"

namespace
{

using ID = MessageID;

class CardInfoScreen : public engine::testing::ScreenshotFixture<cards_testing::SkillGraphTest>
{
protected:
    void SetUp() override
    {
        tables.Set<Table_Skill_info>("id,skill_type,condition_type,ai_condition_type,generate_value,skill_name,"
                                     "skill_prefab_name,skill_explication\n"
                                     "101,1#1#1,1#1#1,1#1#1,1000,s101,mob_101,expl_101_\n"
                                     "109,1#1#1,1#1#1,101#101#101,0,s109,mob_109,\n");
        tables.Load();
        tables.UseTexts("s101\tMoon Bite\nexpl_101_1\tBites the nearest enemy for @1@ damage.\n");
        ExplanationGraph(SkillValueManager::ExplanationGraph_InGame, R"({"format": 1, "events": {
          "GetSkillValue": {"params": ["id", "level", "rank", "attack"], "steps": [
            {"call": "CallbackValue", "args": [{"param": "attack"}]}]}}})");
        SkillValues("mob_101,V1,1\n");
        RegisterCardTemplates();
        RegisterCardInfoTemplates();
        engine::GameObject::Create("InGameSkillValueManager")->AddComponent<SkillValueManager>()->InGame = true;
        OpenScreen(640, 360);
        engine::ui::InstallUi(*engine);
    }
};

TEST_F(CardInfoScreen, AHeldCardShowsItsSkillsNameAndDescription)
{
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    screen->AddComponent<engine::ui::Canvas>();
    screen->AddComponent<engine::ui::CanvasScaler>()->SetReferenceResolution({1280, 720});
    screen->AddComponent<engine::ui::Image>()->SetColor(engine::Color::FromBytes(24, 28, 44));

    BattleCharacter* unit = Unit(3);
    unit->Data()->SetCurrentStat(Type_Attribution::Attack, 321);
    Send(ID::Event_Battle_CreatedMonster, BattleCharacter::ToPayload(unit));
    UIBattleCardController* hand = Hand({unit});
    hand->SkillCardObject = SkillCardTemplate;
    hand->BlockRoot = ui_template::Placed("BlockRoot", screen, {0.5f, 0.0f}, {0, 20}, {720, 160});
    auto* info = engine::Templates::Instantiate(CardInfoTemplate, screen)->GetComponent<UIBattleCardInfo>();

    UISkillCard* card = Put(hand, 0, unit, 1);
    card->SetEnable(true);
    RunFrames(12);
    card->OnPress();
    RunFrames(30); // half a second: past the hold
    ASSERT_TRUE(info->Window->ActiveSelf());
    ASSERT_EQ(info->SkillName->GetText(), "Moon Bite");
    ASSERT_EQ(info->SkillExplanationText->GetText(), "Bites the nearest enemy for 321 damage.");

    ExpectStoredPicture("card_info_held", "src/battle/cards/screenshot/testdata/card_info_held.png");
    card->OnRelease();
}

} // namespace
