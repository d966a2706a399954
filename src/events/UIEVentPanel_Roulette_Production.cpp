/*
 * Ties the reel's animation clip to the roulette panel and moves the highlight in step with it.
 * Bind routes the clip's named events to the three handlers, one of which makes the panel set its
 * target slot while the other two play sounds. Update works apart from those events: it reads the
 * animator's progress and derives the highlight's cell from it, keeping no counter of its own.
 */
#include "events/UIEVentPanel_Roulette_Production.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/MessageManager.h"
#include "engine/GameObject.h"
#include "engine/skeleton/Animator.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/RectTransform.h"
#include "events/UIEventPanel_Roulette.h"
#include "game/Audio.h"

// Reel events ---------------------------------------------------------------------------------

namespace roulette_detail
{
/// The reel clip's events and what each calls.
struct ReelEvent
{
    // Has to match the event name in the clip, since it is the key the handler is registered
    // under.
    const char* name;
    void (UIEVentPanel_Roulette_Production::*call)();
};
constexpr ReelEvent ReelEvents[] = {
    {"SetSlotItem", &UIEVentPanel_Roulette_Production::SetSlotItem},
    {"BeginAnimation", &UIEVentPanel_Roulette_Production::BeginAnimation},
    {"SelectedItem", &UIEVentPanel_Roulette_Production::SelectedItem},
};
/// Hops of the highlight in one run: two turns of eight cells, then on to the stop slot.
constexpr int32_t ReelHops = 2 * 8 + static_cast<int32_t>(UIEventPanel_Roulette::StopSlot);
} // namespace roulette_detail

// The handlers hold a Ref instead of a bare this, so an event that fires after the component is
// gone does nothing.
void UIEVentPanel_Roulette_Production::Bind(engine::skeleton::Animator& animator)
{
    const engine::Ref<UIEVentPanel_Roulette_Production> self(this);
    for (const roulette_detail::ReelEvent& event : roulette_detail::ReelEvents)
        animator.SetEventHandler(event.name,
                                 [self, call = event.call](const engine::skeleton::ClipEvent&)
                                 {
                                     if (auto* production = self.Get())
                                         (production->*call)();
                                 });
}

void UIEVentPanel_Roulette_Production::SetSlotItem()
{
    if (Roulette)
        Roulette->SetTargetSlot();
}

void UIEVentPanel_Roulette_Production::BeginAnimation()
{
    MessageManager::SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_effect_roulette_start);
}

void UIEVentPanel_Roulette_Production::SelectedItem()
{
    MessageManager::SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_effect_roulette_select);
}

void UIEVentPanel_Roulette_Production::Update()
{
    UIEventPanel_Roulette* roulette = Roulette.Get();
    // An empty SlotList has to leave here, because the cell below is a remainder by its size.
    if (roulette == nullptr || !Highlight || !roulette->Ani_Slot || roulette->SlotList.empty())
        return;
    const bool running = roulette->Running();
    const float t = running ? std::clamp(roulette->Ani_Slot->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f, 1.0f)
                            : 1.0f;
    // The highlight slows down as the run ends and stops on the stop slot.
    const auto hop = static_cast<int32_t>(std::floor(engine::tween::Evaluate(engine::tween::Ease::OutCubic, t) *
                                                     static_cast<float>(roulette_detail::ReelHops)));
    // Halfway through the clip OutCubic gives 0.875; if StopSlot were 3, ReelHops would be 19 and
    // hop 16, which is cell 0 of eight slots. At t 1, also used when nothing runs, hop 19 lands on
    // cell 3.
    const size_t cell = static_cast<size_t>(std::min(hop, roulette_detail::ReelHops)) % roulette->SlotList.size();
    if (UIEventPanel_Roulette_Slot* slot = roulette->SlotList[cell].Get())
        engine::ui::RectTransform::Of(*Highlight).SetAnchoredPosition(
            engine::ui::RectTransform::Of(slot->GameObject()).AnchoredPosition());
}
