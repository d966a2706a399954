#pragma once
// The wait step.

#include "story/Sequence_Base.h"

/// Waits `Value` game seconds: a game time scale of 0 holds it.
class Sequence_Delay : public Sequence_Base
{
public:
    void Seq_Initialize(engine::GameObject* target, bool onClient) override;
    void Seq_Update() override;
    void Seq_LateUpdate() override;
    void Seq_Skip(engine::GameObject* target) override;
    void Seq_Complete() override;

private:
    float _delayTime = 0.0f;
    float _wait = 0.0f;
};
