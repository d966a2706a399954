#pragma once
// The repeat run's target percent button and the result popup's counters and lists.

#include <cstdint>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

namespace engine::ui
{
class Text;
}

/// The target percent of the automatic choice, set on the number pad and held between 50
/// and 100.
class UICharacterInfo_Equipment_Button_Kepad : public UIButtonBase
{
public:
    static constexpr int32_t _defaultPercent = 50;
    static constexpr int32_t _maxPercent = 100;
    static constexpr const char* NumberPadName = "UINumberPad";

    engine::Ref<engine::ui::Text> QuantityText;
    engine::Ref<engine::ui::Text> PercentRangeText;

    static int32_t Clamp(int32_t percent);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    int32_t Percent() const { return _currentPercent; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Show();

    int32_t _currentPercent = _defaultPercent;
    bool _autoMode = false;
};

/// The run's attempts, successes, failures and the sentence of its stop reason.
class UICharacterInfo_Equipment_MultResultCount : public UIBase
{
public:
    engine::Ref<engine::ui::Text> CountText;
    engine::Ref<engine::ui::Text> SuccessText;
    engine::Ref<engine::ui::Text> FailText;
    engine::Ref<engine::ui::Text> HistoryText;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

/// The gold and the pieces of each material the run spent; "0" for what it did not spend.
class UICharacterInfo_Equipment_MultResultList : public UIBase
{
public:
    engine::Ref<engine::ui::Text> GoldText;
    engine::Ref<engine::ui::Text> LowText;
    engine::Ref<engine::ui::Text> MiddleText;
    engine::Ref<engine::ui::Text> HighText;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

/// The piece's level before and after the run; then it asks the controller to end the run.
class UICharacterInfo_Equipment_MultResultEquip : public UIBase
{
public:
    engine::Ref<engine::ui::Text> PreLevel;
    engine::Ref<engine::ui::Text> CurLevel;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
