#include "battle/cards/BattleCardsInstaller.h"

#include <string>

#include "battle/BattleCharacterTeam.h"
#include "battle/BattleScenes.h"
#include "battle/BattleUnitTemplates.h"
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

namespace
{

using engine::GameObject;

/// A hand on its own object under the scene root, with the block root its cards lie under.
template <typename Hand> Hand* MakeHand(const BattleSceneParts& parts, const char* name)
{
    auto* hand = GameObject::Create(name, parts.Root)->AddComponent<Hand>();
    hand->BlockRoot = GameObject::Create("BlockRoot", &hand->GameObject());
    hand->SkillCardObject = SkillCardTemplate;
    hand->CharacterController = parts.Registry;
    return hand;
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
        parts.AllyTeam->CardController = MakeHand<UIBattleCardController_Ally>(parts, "UIBattleCardController_Ally");
        engine::Templates::Instantiate(PlayerSlotBarTemplate, parts.Root);
        if (parts.MonsterTeam != nullptr)
        {
            parts.MonsterTeam->CardController =
                MakeHand<UIBattleCardController_Monster>(parts, "UIBattleCardController_Monster");
            engine::Templates::Instantiate(MonsterSlotBarTemplate, parts.Root);
        }
        else if (parts.EnemyTeam != nullptr)
        {
            parts.EnemyTeam->CardController =
                MakeHand<UIBattleCardController_Enemy>(parts, "UIBattleCardController_Enemy");
            engine::Templates::Instantiate(EnemySlotBarTemplate, parts.Root);
        }
        // The card info window asks the battle's own skill value service for its texts.
        GameObject::Create("InGameSkillValueManager", parts.Root)->AddComponent<SkillValueManager>()->InGame = true;
        for (const char* piece : {CardInfoTemplate, TargetSelectionTemplate, ReceiveCardAgainTemplate})
            engine::Templates::Instantiate(piece, parts.Root);
    });
}
