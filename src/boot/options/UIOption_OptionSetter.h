#pragma once
// Hands the options record to every widget of the options window.

#include <vector>

#include "core/MessageListener.h"
#include "engine/Input.h"
#include "engine/Ref.h"

class Data_Option;
class UIOption_ScrollBar_Volume;
class UIOption_ToggleButton_AI;
class UIOption_ToggleButton_Language;
class UIOption_ToggleButton_LowHigh;
class UIOption_ToggleButton_OnOff;
class UIOption_ToggleButton_ProduceSkip;
class UIOption_ToggleButton_SavingPower;
class UIOption_ToggleButton_Single;

/// Asks for the record when it starts and spreads every broadcast of it over its widgets,
/// in this order: volumes, battle styles, languages, low/high choices, on/off switches,
/// cut-in skips, power saving, mutes.
class UIOption_OptionSetter : public MessageListener
{
public:
    std::vector<engine::Ref<UIOption_ScrollBar_Volume>> Volume;
    std::vector<engine::Ref<UIOption_ToggleButton_AI>> AI;
    std::vector<engine::Ref<UIOption_ToggleButton_Language>> Languages;
    std::vector<engine::Ref<UIOption_ToggleButton_LowHigh>> LowHighs;
    std::vector<engine::Ref<UIOption_ToggleButton_OnOff>> OnOffs;
    std::vector<engine::Ref<UIOption_ToggleButton_ProduceSkip>> ProduceSkips;
    std::vector<engine::Ref<UIOption_ToggleButton_SavingPower>> SavingPowers;
    std::vector<engine::Ref<UIOption_ToggleButton_Single>> Mutes;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Start() override;
};
