#pragma once
// Shared by the bingo panel's buttons and reward popup: the coin prices, the dimmed faces, the
// popup's name and page hand-off, and the entries' count text.

#include <cstdint>
#include <memory>
#include <string>

#include "core/MessageListener.h"
#include "core/Msg_DeliveryData.h"
#include "engine/GameObject.h"
#include "engine/Payload.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "net/ServerSetting.h"
#include "ui/UIButtonBase.h"

namespace bingo_buttons
{

inline constexpr int32_t ItemGoods = 6; // ID_Currency::Item
inline constexpr const char* PopupName = "UIEventPanel_event_Bingo_popup_ZR";

inline const Network::ServerSetting& Prices()
{
    return GameDefine::Instance().ServerSetting;
}

/// Shows or hides a button's dimmed face; a dimmed button takes no presses.
inline void ShowDim(UIButtonBase& button, const engine::Ref<engine::GameObject>& dim, bool shown)
{
    if (dim)
        dim->SetActive(shown);
    button.SetButtonEnable(!shown);
}

inline void SetBoth(const engine::Ref<engine::ui::Text>& normal, const engine::Ref<engine::ui::Text>& dimmed,
                    const std::string& text)
{
    if (normal)
        normal->SetText(text);
    if (dimmed)
        dimmed->SetText(text);
}

/// Pushes the reward popup and tells it, a frame later, which page to show.
inline void OpenRewardPopup(MessageListener& sender, MessageID page)
{
    sender.SendMessage(MessageID::Call_UI_Push_Popup, std::string(PopupName));
    sender.SendMessage(MessageID::Call_Message_Delay, std::make_shared<Msg_DeliveryData>(page, engine::Payload()));
}

/// The goods count text of the popup's entries: "X " and the number.
inline std::string CountText(int32_t count)
{
    return "X " + GameUtil::ToNumberText(count);
}

} // namespace bingo_buttons
