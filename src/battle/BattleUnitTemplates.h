#pragma once
// The unit templates of the battle.

#include <functional>

namespace engine
{
class GameObject;
}

/// Registers "Valkyrie_Base", "ValkyrieSub_Base" and "Monster_Base". Each builds a root with
/// its unit component and the children "CharacterRoot", "HeadPos", "ShadowPos" and an inactive
/// "TargetMark"; the monster's root also carries its touch area, a 1 × 1 box. The per-unit components of
/// other subsystems (skill host, conditions, effects) come through `addComponents`, which
/// runs on the root before the unit component is added, in every template. Every root
/// carries the condition controller, unless the hook added a condition host of its own.
class BattleUnitTemplates
{
public:
    static constexpr const char* Valkyrie_Base = "Valkyrie_Base";
    static constexpr const char* ValkyrieSub_Base = "ValkyrieSub_Base";
    static constexpr const char* Monster_Base = "Monster_Base";

    using ComponentHook = std::function<void(engine::GameObject& root, bool subModel)>;

    /// `addMonsterComponents` runs on a monster's root before `addComponents` (the entrance
    /// staging is a monster's only).
    static void Register(ComponentHook addComponents = {}, ComponentHook addMonsterComponents = {});
    /// The presentation's components of every unit (its effects), added before the other
    /// hooks' in every template, whoever registers the templates; none by default.
    static void SetPresentationComponents(ComponentHook addComponents);
};
