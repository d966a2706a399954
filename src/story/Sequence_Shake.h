#pragma once
// The shake step: shakes a stage object in place.

#include "engine/Math.h"
#include "story/Sequence_Base.h"

/// `Value` = duration#strength#vibrato: the target's position shakes for the duration with
/// that strength on every axis, randomness 90 degrees, not weakening. Ends at once; an early
/// completion puts the target back where the shake began.
class Sequence_Shake : public Sequence_Base
{
public:
    void Seq_Initialize(engine::GameObject* target, bool onClient) override;
    void Seq_Update() override {}
    void Seq_LateUpdate() override {}
    void Seq_Skip(engine::GameObject* target) override;
    void Seq_Complete() override;

private:
    engine::Vector3 _oriPos;
};
