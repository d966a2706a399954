/*
 * Tints the graphics of one stage object by the row's key. The character widget is prepared first,
 * then the graphics are collected, then each is coloured. The slow keys start tweens that run on
 * after the step has ended, while the other keys and the whole skip write the colour directly.
 */
#include "story/Sequence_Color.h"

#include <optional>

#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "story/StoryStage.h"
#include "ui/UICommonMoveImage.h"

namespace
{

using ColorKind = Sequence_Color::ColorProduction;

engine::Color EndColor(ColorKind production)
{
    switch (production)
    {
    case ColorKind::White:
    case ColorKind::White_Slow: return {1, 1, 1, 1};
    case ColorKind::Black:
    case ColorKind::Black_Slow: return {0, 0, 0, 1};
    case ColorKind::Half: return {0.5f, 0.5f, 0.5f, 1};
    }
    return {1, 1, 1, 1};
}

// The text box is tinted without a look at its resource name; for the other targets a refused name
// stops the step before anything changes.
bool NeedsName(TargetTag tag)
{
    return tag != TargetTag::TextBox;
}

} // namespace

void Sequence_Color::Seq_Initialize(engine::GameObject* target, bool onClient)
{
    Sequence_Base::Seq_Initialize(target, onClient);
    // Set before the early returns, so each way out leaves the step ended.
    _isEnd = true;
    const Conversation_Sequence& row = Row();
    const std::optional<ColorKind> production = EnumFromString<ColorKind>(row.ProductionKey);
    if (!production)
        return EndWithWarning("unknown colour \"" + row.ProductionKey + "\"");
    if (target == nullptr)
        return;
    if (NeedsName(row.TargetObjectTag) && !story_stage::AllowedName(row.ResourceKey, "picture"))
        return;
    if (auto* widget = target->GetComponent<UICommonMoveImage>())
        if (!story_stage::PrepareCharacter(*widget, row))
            story_stage::ApplyEmotion(*widget, row);
    const bool slow = *production == ColorKind::White_Slow || *production == ColorKind::Black_Slow;
    for (const story_stage::StageGraphic& g : story_stage::CollectGraphics(*target, row, true, false))
    {
        engine::Color end = EndColor(*production);
        if (slow)
        {
            // Each pass replaces the held tween: with three graphics, only the third can be
            // completed through the step, and the first two run out by themselves.
            _production = engine::ui::FadeColor(*g.graphic, end, SlowDuration);
            continue;
        }
        // Only the colour changes: a graphic at opacity 0.3 under "Half" becomes (0.5, 0.5, 0.5,
        // 0.3), and a faded-out one stays invisible.
        end.a = g.graphic->GetColor().a;
        g.graphic->SetColor(end);
    }
}

// Ends the step even when no tween is active, but leaves everything alone once the target is gone.
void Sequence_Color::Seq_Complete()
{
    if (Target() == nullptr)
        return;
    if (_production.IsActive())
        _production.Complete();
    _isEnd = true;
}

void Sequence_Color::Seq_Skip(engine::GameObject* target)
{
    Sequence_Base::Seq_Initialize(target, false);
    _isEnd = true;
    const Conversation_Sequence& row = Row();
    const std::optional<ColorKind> production = EnumFromString<ColorKind>(row.ProductionKey);
    if (!production || target == nullptr)
        return;
    if (NeedsName(row.TargetObjectTag) && !story_stage::AllowedName(row.ResourceKey, "picture"))
        return;
    if (auto* widget = target->GetComponent<UICommonMoveImage>())
    {
        const bool replaced = story_stage::PrepareCharacter(*widget, row);
        story_stage::ApplyEmotion(*widget, row);
        if (replaced)
        {
            // The new illustration appears at once, not with its own fade-in.
            engine::tween::KillAll(false);
            // A fade killed midway leaves its picture at the opacity reached so far. Both are made
            // opaque here, before the loop below reads that opacity and keeps it.
            auto [body, face] = widget->GetTargetObject();
            for (engine::ui::Graphic* g : {static_cast<engine::ui::Graphic*>(body), static_cast<engine::ui::Graphic*>(face)})
                if (g != nullptr)
                    g->SetColor({1, 1, 1, 1});
        }
    }
    // The slow keys are written at once here like the others, with the present opacity kept.
    for (const story_stage::StageGraphic& g : story_stage::CollectGraphics(*target, row, true, false))
    {
        engine::Color end = EndColor(*production);
        end.a = g.graphic->GetColor().a;
        g.graphic->SetColor(end);
    }
}
