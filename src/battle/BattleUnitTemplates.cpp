/*
 * Builds the root objects of battle units from three registered templates that share one build
 * routine. Registration stores callbacks; the work happens when a template is built, and the hooks
 * passed to Register are copied into those callbacks. The presentation hook is different: it sits
 * in one process-wide slot that is read at build time, so setting it also affects templates
 * registered earlier.
 */
#include "battle/BattleUnitTemplates.h"

#include <utility>

#include "battle/BattleCharacterConditionController.h"
#include "battle/BattleCharacterMonster.h"
#include "battle/BattleCharacterValkyrie.h"
#include "battle/BattleCharacterValkyrieSub.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

namespace
{

// A function-local static is created on first use, so the slot is valid however early it is
// called; it starts empty.
BattleUnitTemplates::ComponentHook& PresentationComponents()
{
    static BattleUnitTemplates::ComponentHook hook;
    return hook;
}

template <typename Unit>
void Build(engine::GameObject& root, bool subModel, const BattleUnitTemplates::ComponentHook& hook)
{
    // Calling an empty std::function throws, hence the test before each hook is run.
    if (const auto& presentation = PresentationComponents())
        presentation(root, subModel);
    if (hook)
        hook(root, subModel);
    // Every unit holds its conditions; a hook may bring conditions of its own instead.
    if (root.GetComponent<BattleConditionHost>() == nullptr)
        root.AddComponent<BattleCharacterConditionController>();
    // The unit component comes after the hooks and the condition host, so it joins a root that
    // already carries them.
    auto* unit = root.AddComponent<Unit>();
    unit->CharacterRoot = engine::GameObject::Create("CharacterRoot", &root);
    unit->HeadPos = engine::GameObject::Create("HeadPos", &root);
    unit->ShadowPos = engine::GameObject::Create("ShadowPos", &root);
    unit->TargetMarkObject = engine::GameObject::Create("TargetMark", &root);
}

} // namespace

void BattleUnitTemplates::SetPresentationComponents(ComponentHook addComponents)
{
    PresentationComponents() = std::move(addComponents);
}

void BattleUnitTemplates::Register(ComponentHook addComponents, ComponentHook addMonsterComponents)
{
    engine::Templates::Register(Valkyrie_Base, [addComponents](engine::GameObject& root) {
        Build<BattleCharacterValkyrie>(root, false, addComponents);
    });
    engine::Templates::Register(ValkyrieSub_Base, [addComponents](engine::GameObject& root) {
        Build<BattleCharacterValkyrieSub>(root, true, addComponents);
    });
    engine::Templates::Register(Monster_Base, [addComponents, addMonsterComponents](engine::GameObject& root) {
        // Running ahead of Build puts these components on the root before the presentation's as
        // well.
        if (addMonsterComponents)
            addMonsterComponents(root, false);
        Build<BattleCharacterMonster>(root, false, addComponents);
        // The touch area of the target marks; set-up scales it by the monster's row.
        root.AddComponent<engine::BoxCollider2D>()->size = {1.0f, 1.0f};
    });
}
