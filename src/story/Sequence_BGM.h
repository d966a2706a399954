#pragma once
// The music step.

#include "story/Sequence_Base.h"

/// Starts the track `ResourceKey` names (an `Audio` value, case ignored): with a "#" in
/// `Value` it crossfades from the current music, otherwise it switches at once. A name with
/// no track sends nothing. Ends at once; the skip starts the track too.
class Sequence_BGM : public Sequence_Base
{
public:
    void Seq_Initialize(engine::GameObject* target, bool onClient) override;
    void Seq_Update() override {}
    void Seq_LateUpdate() override {}
    void Seq_Skip(engine::GameObject* target) override;

private:
    void Play();
};
