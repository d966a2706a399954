/*
 * Requests the options record at the start and passes each broadcast of it to the widgets listed
 * here. They all receive the same shared pointer, so those that keep it edit one common record.
 */
#include "boot/options/UIOption_OptionSetter.h"

#include "boot/options/UIOption_ScrollBar_Volume.h"
#include "boot/options/UIOption_ToggleButtonBase.h"
#include "boot/options/UIOption_ToggleButton_AI.h"
#include "boot/options/UIOption_ToggleButton_Language.h"
#include "boot/options/UIOption_ToggleButton_ProduceSkip.h"
#include "boot/options/UIOption_ToggleButton_SavingPower.h"
#include "boot/options/UIOption_ToggleButton_OnOff.h"
#include "boot/options/UIOption_ToggleButton_LowHigh.h"
#include "boot/options/UIOption_ToggleButton_Single.h"
#include "game/Data_Option.h"
#include "engine/Time.h"

namespace
{

template <class T> void Spread(const std::vector<engine::Ref<T>>& widgets, const std::shared_ptr<Data_Option>& record)
{
    // Empty list entries are skipped, so a widget may be left unassigned.
    for (const engine::Ref<T>& widget : widgets)
        if (widget)
            widget->SetData(record);
}

} // namespace

void UIOption_OptionSetter::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Option_Data);
}

void UIOption_OptionSetter::Start() { SendMessage(MessageID::Call_Option_Get); }

void UIOption_OptionSetter::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Option_Data)
        return;
    // A payload without a record is dropped, and the widgets keep the one they have.
    const std::shared_ptr<Data_Option> record = data.As<Data_Option>();
    if (!record)
        return;
    // Volumes go before mutes: moving a slider can switch its mute toggle, and the mutes' own
    // SetData then has the last word.
    Spread(Volume, record);
    Spread(AI, record);
    Spread(Languages, record);
    Spread(LowHighs, record);
    Spread(OnOffs, record);
    Spread(ProduceSkips, record);
    Spread(SavingPowers, record);
    Spread(Mutes, record);
}
