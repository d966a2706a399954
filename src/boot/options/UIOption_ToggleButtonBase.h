#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/Data_Option.h"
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
