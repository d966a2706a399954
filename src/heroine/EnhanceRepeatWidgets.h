#pragma once
// The repeat run's controls on the enhancement popup (target percent, automatic choice, count
// button, stop, progress line) and the result popup's counters, lists and stat change.

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "heroine/EnhancePopupButtons.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListVertical.h"

class Data_Equipment;

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// The target percent of the automatic choice, set on the number pad and held between 50
/// and 100.
class UICharacterInfo_Equipment_Button_Kepad : public EnhancePopupControl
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
};

/// Fills the materials up to the target percent once, lowest material first (100, then 101,
/// then 102); a repeat run asks it again before each attempt.
class UICharacterInfo_Equipment_Button_AutoEnchant : public EnhancePopupControl
{
public:
    static constexpr int32_t _defaultId = 100;

    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
    void OnBusy() override;
    void OnIdle() override;

private:
    void Choose();

    int32_t _settingPercent = 0;
    float _selectPer = 0.0f;
};

/// Opens the count popup that starts a repeat run; during a run its `StopButton` shows over it.
class UICharacterInfo_Equipment_Button_MultiEnhance : public EnhancePopupControl
{
public:
    static constexpr const char* CountPopupName = "UICharacterInfo_ReinforceCount";

    engine::Ref<engine::GameObject> Disable;
    engine::Ref<engine::GameObject> StopButton;

protected:
    void OnClickImpl() override;
    void OnBusy() override;
    void OnIdle() override;
};

/// Asks the repeat run to stop after the attempt under way.
class UICharacterInfo_Equipment_Button_StopEnhance : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Closes the popup it sits on (the count popup's cancel, the result popup's close).
class UICharacterInfo_Equipment_Button_MultiEnhanceCancel : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// The run's counters on the enhancement popup, and the in-progress line whose dots count up
/// to three every 0.3 s of game time while attempts run.
class UICharacterInfo_Equipment_LowerLeftSet : public UIBase
{
public:
    static constexpr float _delayTextTime = 0.3f;
    static constexpr int _comtextnum = 4;

    engine::Ref<engine::GameObject> BendObj;
    engine::Ref<engine::ui::Text> CountText;
    engine::Ref<engine::ui::Text> SuccText;
    engine::Ref<engine::ui::Text> FailText;
    engine::Ref<engine::ui::Text> CountDesText;
    engine::Ref<engine::ui::Text> SuccDesText;
    engine::Ref<engine::ui::Text> FailDesText;
    engine::Ref<engine::ui::Text> Progresstext;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    engine::Routine Progress();
    void StopProgress();
    void ShowCounts();

    engine::RoutineHandle _progress;
    bool _progressRunning = false;
    bool _autoMode = false;
    int32_t _count = 0;
    int32_t _success = 0;
    int32_t _fail = 0;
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

/// The stat change of the run: each stat of the piece at its level before the run and, below
/// the cap, at its level now. Read from a work copy of the piece, so the live piece is never
/// touched.
class UICharacterInfo_Equipment_MultResultStat : public UIListVertical
{
public:
    float SlotStart_X = 124.0f;
    float SlotStart_Y = -19.5f;
    float SlotSpace_X = 0.0f;
    float SlotSpace_Y = 32.0f;
    static constexpr int ListLine = 1;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
