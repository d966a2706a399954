#pragma once
// The fade step: shows, hides or fades a stage object's graphics, or fades the music.

#include "core/EnumName.h"
#include "story/Sequence_Base.h"

/// "In_Immedi" and "Out_Immedi" set opacity 1 or 0 at once; "In" and "Out" fade images over
/// 0.25 s (a character's face with the quartic ease) and texts and figures over 1 s; the
/// last fade is the step's own. On the music target the keys raise or lower the music
/// (at once, or over 1 s). Another key changes nothing and warns. Ends at once.
class Sequence_Fade : public Sequence_Base
{
public:
#define GC_LIST_Sequence_Fade_FadeProduction(X) X(Out_Immedi, 0) X(In_Immedi, 1) X(In, 2) X(Out, 3)
    GC_NESTED_ENUM(FadeProduction, GC_LIST_Sequence_Fade_FadeProduction);
    static constexpr float ImageDuration = 0.25f;
    static constexpr float TextDuration = 1.0f;
    static constexpr float MusicDuration = 1.0f;

    void Seq_Initialize(engine::GameObject* target, bool onClient) override;
    void Seq_Update() override {}
    void Seq_LateUpdate() override {}
    void Seq_Skip(engine::GameObject* target) override;
    void Seq_Complete() override;

private:
    void Music(FadeProduction production);
    void Prepare(engine::GameObject& target);
};
