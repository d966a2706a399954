#pragma once
// The move step: slides a stage object away; a character leaves the stage.

#include "story/Sequence_Base.h"

/// `Value` = duration#x#y. The target's world x moves to sqrt(|W + 1000|) × x and its world y
/// to sqrt(|H + 1000|) × y over the duration, W and H being the main camera's size in
/// pixels (a 0 leaves that axis alone). When a move ends on a character image, the widget
/// removes its character: a move is an exit. Ends at once.
class Sequence_Move : public Sequence_Base
{
public:
    void Seq_Initialize(engine::GameObject* target, bool onClient) override;
    void Seq_Update() override {}
    void Seq_LateUpdate() override {}
    void Seq_Skip(engine::GameObject* target) override;

    /// The world position a move of `value` units reaches on a screen side of `pixels`.
    static float WorldTarget(float pixels, float value);
};
