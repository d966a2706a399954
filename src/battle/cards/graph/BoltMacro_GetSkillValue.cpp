/*
 * Fills a description one placeholder at a time, in a loop that passes through the graph. Begin
 * queues one entry per ChangeValueList item, NextValue takes the front entry and raises the event,
 * and CallbackValue writes the answer into the text and asks for the next one. An answer counts
 * only while _callback and _currentTextInfo are both set; NextValue clears both once the queue has
 * run out.
 */
#include "battle/cards/graph/BoltMacro_GetSkillValue.h"

#include "engine/GameObject.h"
#include "engine/graph/GraphRuntime.h"

void BoltMacro_GetSkillValue::Set(const CharacterSkillValueInfo::Table& skillValues)
{
    _valueInfo.Load(skillValues, GameObject().Name(), &GameObject());
}

void BoltMacro_GetSkillValue::GetSkillValue(Data_Skill::SkillExplicationInfo explicationInfo, int32_t level,
                                            int32_t rank, int32_t attack, CallbackDelegate callBack)
{
    Begin(std::move(explicationInfo), level, rank, attack, true, std::move(callBack));
}

void BoltMacro_GetSkillValue::GetSkillValue(Data_Skill::SkillExplicationInfo explicationInfo, int32_t level,
                                            int32_t rank, CallbackDelegate callBack)
{
    // The 0 never reaches the graph: with ingame false, NextValue leaves the attack out.
    Begin(std::move(explicationInfo), level, rank, 0, false, std::move(callBack));
}

void BoltMacro_GetSkillValue::Begin(Data_Skill::SkillExplicationInfo explicationInfo, int32_t level, int32_t rank,
                                    int32_t attack, bool ingame, CallbackDelegate callBack)
{
    // Returns before any member changes, so a request already under way keeps its state.
    if (!callBack)
        return;
    _ingame = ingame;
    _currentExplicationInfo = std::move(explicationInfo);
    _stringValueQueue.clear();
    for (const auto& value : _currentExplicationInfo.ChangeValueList)
        _stringValueQueue.push_back({level, rank, attack, value});
    if (_stringValueQueue.empty())
    {
        callBack(_currentExplicationInfo.Text); // nothing to fill: the text as it is
        return;
    }
    _callback = std::move(callBack);
    NextValue();
}

void BoltMacro_GetSkillValue::NextValue()
{
    _currentTextInfo.reset();
    if (_stringValueQueue.empty())
    {
        _callback = nullptr;
        return;
    }
    _currentTextInfo = _stringValueQueue.front();
    _stringValueQueue.pop_front();
    // The order is what the graph's parameters see: value ID, level, rank, then attack in battle
    // only, so four arguments or three.
    std::vector<engine::graph::Value> args = {engine::graph::Value(_currentTextInfo->StringValue.ValueID),
                                              engine::graph::Value(_currentTextInfo->Level),
                                              engine::graph::Value(_currentTextInfo->Rank)};
    if (_ingame)
        args.emplace_back(_currentTextInfo->Attack);
    engine::graph::GraphRuntime::Raise(&GameObject(), "GetSkillValue", std::move(args));
}

void BoltMacro_GetSkillValue::CallbackValue(engine::graph::Value valueObject)
{
    // An answer nobody is waiting for is dropped.
    if (!_callback || !_currentTextInfo)
        return;
    std::string value;
    if (const std::string* text = valueObject.IfString())
        value = *text;
    else if (const int32_t* number = valueObject.IfInt())
        value = std::to_string(*number);
    else if (const bool* flag = valueObject.IfBool())
        value = *flag ? "True" : "False";
    else
        value = valueObject.DebugText();
    const std::string& key = _currentTextInfo->StringValue.ReplaceKey;
    std::string& text = _currentExplicationInfo.Text;
    // An empty key would match at every position, so it is skipped. The search goes on behind the
    // inserted value: with key "X" and value "XY", searching from the same place again would never
    // end.
    if (!key.empty())
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    const CallbackDelegate callback = _callback; // the callback may ask again
    callback(text);
    NextValue();
}
