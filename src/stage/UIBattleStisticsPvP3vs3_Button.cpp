/*
 * On a click, takes the stored 3v3 battle list and sends its first record to the statistics popup.
 * A missing or empty list opens nothing. The popup is pushed first because the two later messages
 * are meant for the window once it is up.
 */
#include "stage/UIBattleStisticsPvP3vs3_Button.h"

#include <cstdint>
#include <memory>
#include <string>

#include "core/Msg_DeliveryData.h"
#include "model/UIStateInfoManager.h"
#include "stage/UIBattleStistics.h"

using Key = UIStateInfoManager::Key;

void UIBattleStisticsPvP3vs3_Button::OnClickImpl()
{
    auto& store = UIStateInfoManager::Instance();
    const auto list = store.GetInfo(Key::PvP3vs3_Staistics).As<StaisticsList>();
    if (!list || list->empty())
        return;
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(UIBattleStistics::WindowName));
    // Index 0 belongs to list->front(), the record sent below; change both together.
    store.SetInfo(Key::PvP3vs3_Staistics_Index, int32_t{0});
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_BattleStaistics_PvP3vs3, engine::Payload()));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_BattleStaistics_Info,
                                                   engine::Payload(list->front())));
}
