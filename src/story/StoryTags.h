#pragma once
// The tags of a scenario row: the stage object a step works on and the step's kind.

#include "core/EnumName.h"

// clang-format off
#define GC_LIST_TargetTag(X) \
    X(None, 0) \
    X(Left, 1) \
    X(Right, 2) \
    X(Center, 3) \
    X(Background, 4) \
    X(TextBox, 5) \
    X(Camera, 6) \
    X(ScreenChange, 7) \
    X(Portrait_Left, 8) \
    X(Portrait_Right, 9) \
    X(ECG, 10) \
    X(BGM, 11) \
    X(TargetEnd, 12)

#define GC_LIST_ProductionTag(X) \
    X(None, 0) \
    X(Color, 1) \
    X(Fade, 2) \
    X(Move, 3) \
    X(Shake, 4) \
    X(Emotion, 5) \
    X(Text, 6) \
    X(BGM, 7) \
    X(SoundEffect, 8) \
    X(ScreenOut, 9) \
    X(ScreenIn, 10) \
    X(Delay, 11)
// clang-format on

/// The stage objects of the scenario viewer a step works on.
GC_ENUM(TargetTag, GC_LIST_TargetTag);
/// The step kinds.
GC_ENUM(ProductionTag, GC_LIST_ProductionTag);
