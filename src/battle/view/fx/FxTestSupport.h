#pragma once
// Test support for the battle effects: units carrying the real per-unit effect components,
// an effect controller whose pool knows every name a test shows, and condition builders.

#include <array>
#include <memory>
#include <string_view>
#include <string>
#include <vector>

#include "battle/BattleUnitTemplates.h"
#include "battle/CharacterCondition_Base.h"
#include "battle/testing/BattleTestSupport.h"
#include "battle/view/fx/BattleCharacterCharacterFx.h"
#include "battle/view/fx/BattleCharacterConditionFxController.h"
#include "battle/view/fx/BattleEffectController.h"
#include "core/MessageManager.h"
#include "game/ObjectSpawnPool.h"
#include "engine/GameObject.h"
#include "engine/skeleton/Animator.h"
#include "tables/TableRowReader.h"
#include "tables/Table_Condition_info.h"

namespace fx_testing
{

/// Heroine and monster units of the battle fixture with the effect components, and an
/// effect controller created first, so the units find it when they are set up. Effects are
/// frame animations of 0.5 s; names starting "loop_" loop.
class FxUnitTest : public battle_testing::BattleTest
{
protected:
    FxUnitTest()
    {
        BattleUnitTemplates::Register([](engine::GameObject& root, bool subModel) {
            root.AddComponent<BattleCharacterCharacterFx>();
            if (subModel)
                return;
            root.AddComponent<BattleCharacterConditionFxController>();
            root.AddComponent<ScriptedSkillHost>();
            root.AddComponent<ScriptedConditions>();
        });
        engine::GameObject* host = engine::GameObject::Create("Effects");
        pool = host->AddComponent<ObjectSpawnPool>();
        effects = host->AddComponent<BattleEffectController>();
    }

    /// Makes the pool know `name` (a 0.5 s animation, looping for "loop_" names).
    void Effect(const std::string& name, float seconds = 0.5f)
    {
        const bool loop = name.rfind("loop_", 0) == 0;
        pool->AddObject(name, [seconds, loop](engine::GameObject& root) {
            root.AddComponent<engine::skeleton::Animator>()->AddState("Play", {"Play", seconds, loop, {}});
        });
    }

    /// The spawned effects of that name.
    std::vector<engine::GameObject*> Shown(const std::string& name) const
    {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* object : pool->SpawnList())
            if (object->Name() == name)
                out.push_back(object);
        return out;
    }

    /// A condition on `target` from a row of these references.
    static std::shared_ptr<CharacterCondition_Base> Condition(BattleCharacter* target, const std::string& type,
                                                              const std::string& start, const std::string& play,
                                                              const std::string& end = "", bool scaleLock = false,
                                                              const std::string& name = "")
    {
        std::array<std::string_view, 14> cells{};
        TableRowReader reader(cells);
        auto row = std::make_shared<Table_Condition_info>(reader);
        row->condition_enum_name = type;
        row->resource_start_name = start;
        row->resource_play_name = play;
        row->resource_end_name = end;
        row->scale_change_lock = scaleLock ? 1 : 0;
        return std::make_shared<CharacterCondition_Base>(name.empty() ? type : name, nullptr, row,
                                                         Type_ConditionGroup::None, target, target, false, false);
    }
    static void Announce(MessageID id, const std::shared_ptr<CharacterCondition_Base>& condition)
    {
        MessageManager::SendMessageImmediate(id, engine::Payload(condition));
    }

    ObjectSpawnPool* pool = nullptr;
    BattleEffectController* effects = nullptr;
};

} // namespace fx_testing
