#pragma once
// The switches of the options window, each bound to one member of the options record.

#include <memory>
#include <optional>
#include <vector>

#include "game/Data_Option.h"
#include "game/TextManager.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIToggleButtonBase.h"

namespace engine::ui
{
class Text;
class Toggle;
} // namespace engine::ui

/// A switch over one option: `SetData` switches it on exactly when the record holds its
/// value; switched on afterwards (by the player, or by a later record) it writes its value
/// into the record and hands the record back. Nothing is written and no click sound plays
/// until the shared record has been applied once (`isSet`), so opening the window is silent.
/// The label takes `TextColor` entry 0 while on, entry 1 while off.
class UIOption_ToggleButtonBase : public UIToggleButtonBase
{
public:
    engine::Ref<engine::ui::Text> Text;
    std::vector<engine::Color> TextColor;

    void SetData(std::shared_ptr<Data_Option> record);
    bool IsOn() const;
    /// Switches the toggle as a player would, notifying.
    void SetIsOn(bool on);
    bool IsSet() const { return isSet; }

protected:
    void AwakeImpl() override;
    void OnEnable() override;
    void OnClickAudio() override;
    void OnClickToCheckImpl() override;
    void OnClickToUnCheckImpl() override;

    /// Whether the record holds this switch's value; none when its id names no member of
    /// its kind (it is then switched off and never writes).
    virtual std::optional<bool> Matches(const Data_Option& record) const = 0;
    /// Writes the switch's value into the record; false when it writes nothing.
    virtual bool Write(Data_Option& record) = 0;
    /// The on/off and mute switches hand the record back at once; the others next frame.
    virtual bool DeliverImmediately() const { return false; }

    void HandBack();
    void SetColour(bool on);
    engine::ui::Toggle* Control();

    std::shared_ptr<Data_Option> _dataOption = std::make_shared<Data_Option>();
    bool isSet = false;
    engine::Ref<engine::ui::Toggle> _toggleControl;
};

class UIOption_ToggleButton_AI : public UIOption_ToggleButtonBase
{
public:
    Data_Option::Value_AI AI = Data_Option::Value_AI::Balance;

protected:
    std::optional<bool> Matches(const Data_Option& record) const override { return record.AI == AI; }
    bool Write(Data_Option& record) override;
};

class UIOption_ToggleButton_Language : public UIOption_ToggleButtonBase
{
public:
    TextManager::Language Language = TextManager::Language::None;

protected:
    std::optional<bool> Matches(const Data_Option& record) const override { return record.Language == Language; }
    bool Write(Data_Option& record) override;
};

class UIOption_ToggleButton_ProduceSkip : public UIOption_ToggleButtonBase
{
public:
    Data_Option::Value_Produce Skip = Data_Option::Value_Produce::Off;

protected:
    std::optional<bool> Matches(const Data_Option& record) const override { return record.ProduceSkip == Skip; }
    bool Write(Data_Option& record) override;
};

class UIOption_ToggleButton_SavingPower : public UIOption_ToggleButtonBase
{
public:
    Data_Option::Value_SavingPower Saving = Data_Option::Value_SavingPower::Off;

protected:
    std::optional<bool> Matches(const Data_Option& record) const override { return record.SavingPower == Saving; }
    bool Write(Data_Option& record) override;
};

/// One of the on/off switches of the notifications and the repeat summary (ids 14 to 20).
class UIOption_ToggleButton_OnOff : public UIOption_ToggleButtonBase
{
public:
    int32_t ID = 0;
    Data_Option::Value_OnOff OnOff_Value = Data_Option::Value_OnOff::Off;

protected:
    std::optional<bool> Matches(const Data_Option& record) const override;
    bool Write(Data_Option& record) override;
    bool DeliverImmediately() const override { return true; }
};

/// One choice of play speed (id 0), resolution (1) or asset quality (21). The asset-quality
/// switches never write the record: choosing the quality that is not stored asks whether to
/// download its content and restart.
class UIOption_ToggleButton_LowHigh : public UIOption_ToggleButtonBase
{
public:
    int32_t ID = 0;
    Data_Option::Value_LowHigh LowHigh_Value = Data_Option::Value_LowHigh::Low;

    /// Whether an asset-quality dialog of this switch is open.
    bool IsPending() const { return _popup; }

protected:
    void OnClickToCheckImpl() override;
    std::optional<bool> Matches(const Data_Option& record) const override;
    bool Write(Data_Option& record) override;

private:
    void OnAssetQuality();
    /// Back to the other choice of the pair: the siblings on, this switch off.
    void RestorePrevious();

    bool _popup = false;
};

/// A mute switch (ids 8 to 10): its state is the member itself, written on and off alike.
class UIOption_ToggleButton_Single : public UIOption_ToggleButtonBase
{
public:
    int32_t ID = 0;

protected:
    void OnClickToUnCheckImpl() override;
    std::optional<bool> Matches(const Data_Option& record) const override;
    bool Write(Data_Option& record) override;
    bool DeliverImmediately() const override { return true; }
};
