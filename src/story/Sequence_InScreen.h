#pragma once
// The screen-in step: the cover fades out and uncovers the stage.

#include "story/Sequence_Base.h"

/// `Value` = duration#white: the cover is shown opaque in white or black and fades out over
/// the duration; when the fade ends the cover is hidden and the step ends. Nothing cuts the
/// fade short.
class Sequence_InScreen : public Sequence_Base
{
public:
    void Seq_Initialize(engine::GameObject* target, bool onClient) override;
    void Seq_Update() override {}
    void Seq_LateUpdate() override {}
    void Seq_Skip(engine::GameObject* target) override;
    void Seq_Complete() override {}
};
