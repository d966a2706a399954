#pragma once
// The screen-out step: a white or black cover fades in over the stage.

#include "story/Sequence_Base.h"

/// `Value` = duration#white: the cover (an image) is shown in white (white not 0) or black at
/// opacity 0 and fades to opaque over the duration; the step ends when the fade ends and
/// the cover stays. Nothing cuts the fade short.
class Sequence_OutScreen : public Sequence_Base
{
public:
    void Seq_Initialize(engine::GameObject* target, bool onClient) override;
    void Seq_Update() override {}
    void Seq_LateUpdate() override {}
    void Seq_Skip(engine::GameObject* target) override;
    void Seq_Complete() override {}
};
