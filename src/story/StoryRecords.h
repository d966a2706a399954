#pragma once
// The records of the story store: scenario rows, dialogue lines and their tags.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

/// One scenario row. `SeqId` is the row number as written: it orders two rows, it is never
/// an index.
struct Conversation_Sequence
{
    int32_t SeqId = 0;
    TargetTag TargetObjectTag = TargetTag::None;
    std::string ProductionKey;
    ProductionTag ProdTag = ProductionTag::None;
    std::string Emotion;
    std::string ScriptKey;
    std::string Value;
    std::string ResourceKey; // a "#" anywhere marks a mirrored character
    bool IsSkipPoint = false;
};

/// A scenario: its rows in file order.
struct Conversation_Scenario
{
    std::string ScenarioName;
    std::vector<Conversation_Sequence> ListSequence;
};

/// One dialogue line: the speaker's portrait key, and the speaker's name and the line in the
/// four text languages (Korean, English, Japanese, Taiwanese); an empty cell is an empty text.
struct Conversation_Text
{
    std::string Text_Key;
    std::string ResourceKey;
    std::array<std::string, 4> ListTalker;
    std::array<std::string, 4> ListTalk;
};
