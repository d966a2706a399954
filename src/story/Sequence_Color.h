#pragma once
// The colour step: tints a stage object's graphics.

#include "core/EnumName.h"
#include "story/Sequence_Base.h"

/// Tints the graphics of the target by `ProductionKey`: "White", "Black" and "Half" at once,
/// keeping opacity; "White_Slow" and "Black_Slow" to an opaque colour over 2 s (the last of
/// those tweens is the step's own); another key changes nothing and warns. Ends at once. A
/// background or event picture first takes the story background named by `ResourceKey`.
class Sequence_Color : public Sequence_Base
{
public:
#define GC_LIST_Sequence_Color_ColorProduction(X) X(White, 0) X(Black, 1) X(Half, 2) X(White_Slow, 3) X(Black_Slow, 4)
    GC_NESTED_ENUM(ColorProduction, GC_LIST_Sequence_Color_ColorProduction);
    static constexpr float SlowDuration = 2.0f;

    void Seq_Initialize(engine::GameObject* target, bool onClient) override;
    void Seq_Update() override {}
    void Seq_LateUpdate() override {}
    void Seq_Skip(engine::GameObject* target) override;
    void Seq_Complete() override;
};
