#pragma once
// Fills the value placeholders of a skill's description through the explanation graph.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "battle/cards/graph/CharacterSkillValueInfo.h"
#include "engine/graph/Value.h"
#include "engine/Component.h"
#include "model/Data_Skill.h"

/// On an explanation graph object (one per unit kind and skill): it holds the skill's values as
/// graph variables and raises "GetSkillValue" once per placeholder; the graph answers each with
/// `CallbackValue`, and the callback receives the text filled so far each time. A description
/// without placeholders is answered once, with its text unchanged, so a screen always gets it.
class BoltMacro_GetSkillValue : public engine::Component
{
public:
    using CallbackDelegate = std::function<void(const std::string& resultText)>;

    struct TextInfo
    {
        int32_t Level = 0;
        int32_t Rank = 0;
        int32_t Attack = 0;
        Data_Skill::SkillExplicationInfo::StringValue StringValue;
    };

    void Set(const CharacterSkillValueInfo::Table& skillValues);
    /// In battle: the graph also gets the unit's attack.
    void GetSkillValue(Data_Skill::SkillExplicationInfo explicationInfo, int32_t level, int32_t rank, int32_t attack,
                       CallbackDelegate callBack);
    void GetSkillValue(Data_Skill::SkillExplicationInfo explicationInfo, int32_t level, int32_t rank,
                       CallbackDelegate callBack);
    /// Called by the explanation graph with the value it was asked for: a text, or a number
    /// (written in decimal), as the skill's values are typed.
    void CallbackValue(engine::graph::Value value);

    const CharacterSkillValueInfo& ValueInfo() const { return _valueInfo; }

private:
    void Begin(Data_Skill::SkillExplicationInfo explicationInfo, int32_t level, int32_t rank, int32_t attack,
               bool ingame, CallbackDelegate callBack);
    void NextValue();

    CallbackDelegate _callback;
    CharacterSkillValueInfo _valueInfo;
    std::deque<TextInfo> _stringValueQueue;
    std::optional<TextInfo> _currentTextInfo;
    Data_Skill::SkillExplicationInfo _currentExplicationInfo;
    bool _ingame = false;
};
