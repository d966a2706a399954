/*
 * Drives the opacity of a stage object's graphics, or the music volume when the row aims at the
 * music. The start and the skip read the same key and prepare the character before collecting its
 * graphics; the start may leave tweens running, whereas the skip sets the final opacity directly.
 * The step is marked ended at once in both, so a fade overlaps the rows after it.
 */
#include "story/Sequence_Fade.h"

#include <optional>

#include "core/MessageManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITweens.h"
#include "story/StoryStage.h"
#include "ui/UICommonMoveImage.h"

namespace
{
using FadeKind = Sequence_Fade::FadeProduction;

// The two keys that lead to opacity 1; the remaining two lead to 0.
bool IsIn(FadeKind p) { return p == FadeKind::In || p == FadeKind::In_Immedi; }
} // namespace

void Sequence_Fade::Music(FadeProduction production)
{
    const bool in = IsIn(production);
    // "In" and "Out" send 1 second, the immediate keys send 0, through the same two messages.
    const float seconds = production == FadeKind::In || production == FadeKind::Out ? MusicDuration : 0.0f;
    MessageManager::SendMessage(in ? MessageID::Call_Audio_BGMFadeIn : MessageID::Call_Audio_BGMFadeOut,
                                engine::Payload(seconds));
}

// An object without the character widget passes through unchanged. The emotion comes second, so it
// is applied to the character the row has just prepared.
void Sequence_Fade::Prepare(engine::GameObject& target)
{
    if (auto* widget = target.GetComponent<UICommonMoveImage>())
    {
        story_stage::PrepareCharacter(*widget, Row());
        story_stage::ApplyEmotion(*widget, Row());
    }
}

void Sequence_Fade::Seq_Initialize(engine::GameObject* target, bool onClient)
{
    Sequence_Base::Seq_Initialize(target, onClient);
    _isEnd = true;
    const Conversation_Sequence& row = Row();
    const std::optional<FadeKind> production = EnumFromString<FadeKind>(row.ProductionKey);
    if (!production)
        return EndWithWarning("unknown fade \"" + row.ProductionKey + "\"");
    // Handled before the null check, so a music row needs no stage object.
    if (row.TargetObjectTag == TargetTag::BGM)
        return Music(*production);
    if (target == nullptr)
        return;
    // The name is checked only for character widgets and the two portrait targets; other objects
    // fade whatever their resource cell holds.
    const bool character = target->GetComponent<UICommonMoveImage>() != nullptr ||
                           row.TargetObjectTag == TargetTag::Portrait_Left ||
                           row.TargetObjectTag == TargetTag::Portrait_Right;
    if (character && !story_stage::AllowedName(row.ResourceKey, "character"))
        return;
    Prepare(*target);
    const float alpha = IsIn(*production) ? 1.0f : 0.0f;
    const bool immediate = *production == FadeKind::In_Immedi || *production == FadeKind::Out_Immedi;
    for (const story_stage::StageGraphic& g : story_stage::CollectGraphics(*target, row, false, true))
    {
        if (immediate)
        {
            g.graphic->SetAlpha(alpha);
            continue;
        }
        const bool image = g.kind == story_stage::StageGraphic::Kind::Image;
        // Each new fade replaces the held one, so completing or pausing the step acts on the last
        // graphic only.
        _production = engine::ui::Fade(*g.graphic, alpha, image ? ImageDuration : TextDuration);
        // The quartic curves keep the face faint for most of the fade both ways. Halfway through a
        // full fade in it stands at 0.5^4 = 0.0625, and halfway through a full fade out at 1 −
        // 0.9375 = 0.0625.
        if (g.face)
            _production.SetEase(IsIn(*production) ? engine::tween::Ease::InQuart : engine::tween::Ease::OutQuart);
    }
}

// With the target alive and no fade active there is nothing to finish; with the target gone the
// step is ended regardless.
void Sequence_Fade::Seq_Complete()
{
    if (Target() != nullptr && !_production.IsActive())
        return;
    if (_production.IsActive())
        _production.Complete();
    _isEnd = true;
}

void Sequence_Fade::Seq_Skip(engine::GameObject* target)
{
    Sequence_Base::Seq_Initialize(target, false);
    _isEnd = true;
    const Conversation_Sequence& row = Row();
    const std::optional<FadeKind> production = EnumFromString<FadeKind>(row.ProductionKey);
    if (!production)
        return;
    if (row.TargetObjectTag == TargetTag::BGM)
        return Music(*production);
    if (target == nullptr)
        return;
    Prepare(*target);
    for (const story_stage::StageGraphic& g : story_stage::CollectGraphics(*target, row, false, true))
        g.graphic->SetAlpha(IsIn(*production) ? 1.0f : 0.0f);
}
