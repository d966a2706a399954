#pragma once
// The sound step.

#include "story/Sequence_Base.h"

/// Plays the sound `ResourceKey` names (an `Audio` value, case ignored); ends at once.
class Sequence_SoundEffect : public Sequence_Base
{
public:
    void Seq_Initialize(engine::GameObject* target, bool onClient) override;
    void Seq_Update() override {}
    void Seq_LateUpdate() override {}
    void Seq_Skip(engine::GameObject* target) override;
};
