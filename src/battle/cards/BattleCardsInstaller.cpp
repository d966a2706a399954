#include "battle/cards/BattleCardsInstaller.h"

#include <string>

#include "battle/BattleCharacterTeam.h"
#include "battle/BattleScenes.h"
#include "battle/BattleUnitTemplates.h"
#include "battle/cards/BattleCardLayout.h"
#include "battle/cards/CardTemplates.h"
#include "battle/cards/UIBattleCardController_Ally.h"
#include "battle/cards/UIBattleCardController_Enemy.h"
#include "battle/cards/UIBattleCardController_Monster.h"
#include "battle/cards/UIBattleTeamTurnController.h"
#include "battle/cards/graph/BattleCharacterAppearDirectionController.h"
#include "battle/cards/graph/BattleCharacterSkillController.h"
#include "battle/cards/graph/SkillValueManager.h"
#include "battle/cards/info/CardInfoTemplates.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/UITemplateParts.h"

namespace
{

using engine::GameObject;

/// A hand on its own object on the card canvas, with the block root its cards lie under: a
/// point at `rowCentre` (from the canvas's bottom-left corner) scaled by `scale`, around which
/// the hand's slot positions lay the row out. A dealt card starts at the row's right end.
template <typename Hand>
Hand* MakeHand(const BattleSceneParts& parts, engine::GameObject* canvas, const char* name, engine::Vector2 rowCentre,
               float scale)
{
    GameObject* object = GameObject::Create(name, canvas);
    engine::ui::RectTransform::Of(*object).StretchToParent();
    auto* hand = object->AddComponent<Hand>();
    GameObject* block = ui_template::Placed("BlockRoot", object, {0.0f, 0.0f}, rowCentre, {0.0f, 0.0f});
    block->Transform().SetLocalScale({scale, scale, 1.0f});
    hand->BlockRoot = block;
    hand->ReadyBeginPos = engine::Vector3{BattleCardLayout::HandReadyBeginX, 0.0f, 0.0f};
    hand->SkillCardObject = SkillCardTemplate;
    hand->CharacterController = parts.Registry;
    return hand;
}

/// The root canvas of the hands and slot bars at the reference screen. The presentation, when
/// it is installed, takes it into the battle HUD's canvas, so that the cards draw, take touches
/// and hide with the rest of the HUD.
GameObject* CardCanvas(GameObject* sceneRoot)
{
    GameObject* canvas = GameObject::Create(BattleCardsInstaller::CanvasName, sceneRoot);
    canvas->AddComponent<engine::ui::Canvas>()->SetSortingOrder(BattleCardLayout::CanvasSortingOrder);
    canvas->AddComponent<engine::ui::CanvasScaler>()->SetReferenceResolution(
        {static_cast<int>(BattleCardLayout::ScreenWidth), static_cast<int>(BattleCardLayout::ScreenHeight)});
    // Stretched, so that it still covers the screen when it lies in another canvas.
    engine::ui::RectTransform::Of(*canvas).StretchToParent();
    return canvas;
}

} // namespace

void BattleCardsInstaller::Install()
{
    RegisterCardInfoTemplates();
    BattleUnitTemplates::Register(
        [](GameObject& root, bool subModel) {
            if (!subModel)
                root.AddComponent<BattleCharacterSkillController>();
        },
        [](GameObject& root, bool) { root.AddComponent<BattleCharacterAppearDirectionController>(); });
    BattleScenes::SetInstaller("cards", [](BattleSceneParts& parts) {
        GameObject::Create("UIBattleTeamTurnController", parts.Root)->AddComponent<UIBattleTeamTurnController>();
        using namespace BattleCardLayout;
        GameObject* canvas = CardCanvas(parts.Root);
        parts.AllyTeam->CardController = MakeHand<UIBattleCardController_Ally>(
            parts, canvas, "UIBattleCardController_Ally", {ScreenWidth / 2.0f, HandCentreY}, 1.0f);
        engine::Templates::Instantiate(PlayerSlotBarTemplate, canvas);
        if (parts.MonsterTeam != nullptr)
        {
            parts.MonsterTeam->CardController = MakeHand<UIBattleCardController_Monster>(
                parts, canvas, "UIBattleCardController_Monster", {ScreenWidth / 2.0f, MonsterHandCentreY}, 1.0f);
            engine::Templates::Instantiate(MonsterSlotBarTemplate, canvas);
        }
        else if (parts.EnemyTeam != nullptr)
        {
            parts.EnemyTeam->CardController = MakeHand<UIBattleCardController_Enemy>(
                parts, canvas, "UIBattleCardController_Enemy", OpponentHandCentre, OpponentScale);
            GameObject* bar = engine::Templates::Instantiate(EnemySlotBarTemplate, canvas);
            if (GameObject* window = bar->FindInChildren("Window"))
            {
                engine::ui::RectTransform::Of(*window).SetAnchoredPosition(
                    {OpponentBarBottomCentre.x - ScreenWidth / 2.0f, OpponentBarBottomCentre.y});
                window->Transform().SetLocalScale({OpponentScale, OpponentScale, 1.0f});
            }
        }
        // The card info window asks the battle's own skill value service for its texts.
        GameObject::Create("InGameSkillValueManager", parts.Root)->AddComponent<SkillValueManager>()->InGame = true;
        engine::Templates::Instantiate(ReceiveCardAgainTemplate, canvas);
        GameObject* popups = GameObject::Create(BattleCardsInstaller::PopupsName, canvas);
        engine::ui::RectTransform::Of(*popups).StretchToParent();
        for (const char* piece : {CardInfoTemplate, TargetSelectionTemplate})
            engine::Templates::Instantiate(piece, popups);
    });
}
