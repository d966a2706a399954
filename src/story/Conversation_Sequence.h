#pragma once
// One scenario row of the story store.

#include <cstdint>
#include <string>

#include "story/StoryTags.h"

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
