/*
 * Combines the groups on an object and its ancestors into one alpha and two input switches. The
 * queries walk upwards through ForGroups with nothing cached, so a changed group counts from the
 * next query.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/UiFormat.h"

namespace engine::ui
{

namespace
{
// Visits the enabled groups from `object` upwards until one ignores its parents; `fn`
// returns false to stop early.
template <typename Fn>
void ForGroups(const GameObject& object, Fn&& fn)
{
    for (const GameObject* o = &object; o != nullptr; o = o->Parent())
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
        {
            // A disabled group is passed over whole, so its ignoreParentGroups does not stop the
            // walk either.
            if (!g->Enabled())
                continue;
            // The group's own value is taken before the walk ends.
            if (!fn(*g) || g->IgnoreParentGroups())
                return;
        }
}
} // namespace

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::EffectiveAlpha(const engine::GameObject& object)
{
    float a = 1.0f;
    ForGroups(object, [&](const CanvasGroup& g) {
        // Two nested groups of 0.5 give 0.25.
        a *= g.Alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::EffectiveInteractable(const engine::GameObject& object)
{
    bool on = true;
    ForGroups(object, [&](const CanvasGroup& g) {
        // One false settles the answer and stops the walk; with no group it stays true.
        on = g.Interactable();
        return on;
    });
    return on;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const engine::GameObject& object)
{
    bool on = true;
    ForGroups(object, [&](const CanvasGroup& g) {
        on = g.BlocksRaycasts();
        return on;
    });
    return on;
}

std::string CanvasGroup::DebugText() const
{
    std::string s = "alpha=" + FormatNumber(_alpha);
    if (!_interactable)
        s += " not-interactable";
    if (!_blocksRaycasts)
        s += " no-raycast";
    return s;
}

} // namespace engine::ui
