/*
 * Turns clicks on shared buttons into messages, so no button here knows the window it opens as an
 * object. Plain buttons push or pop a window by name; the help and status condition buttons go
 * through `PushWithMessage`, which also delivers data to the new window. Incoming messages only
 * change small state, the menu's on/off flag and the help index, which the next click reads. The
 * background listens too, and switches its two objects when option data arrives.
 */
#include "ui/UICommonGlobal_Buttons.h"

#include "core/Msg_DeliveryData.h"
#include "game/TextManager.h"
#include "tables/Table_Skill_info.h"

namespace
{
constexpr const char* LobbyChangeWindow = "UILobby_Change_01";

/// Opens `window` and hands it `message` once it exists.
void PushWithMessage(MessageListener& sender, const char* window, MessageID message, engine::Payload data)
{
    sender.SendMessage(MessageID::Call_UI_Push_Popup, window);
    // The push has to be sent before this, since the wrapped message is meant for the window that
    // push opens.
    sender.SendMessage(MessageID::Call_UI_MessageAfterPush,
                       std::make_shared<Msg_DeliveryData>(message, std::move(data)));
}
} // namespace

void UICommonGlobal_Button_Menu::AddMessageListener()
{
    // The base class is called first in each override here, so its own subscriptions and handling
    // stay in force.
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_UI_Show);
    AddListener(MessageID::Event_UI_Hide);
}

void UICommonGlobal_Button_Menu::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    const auto* name = data.As<std::string>();
    // Show and hide events come for every window. A payload that is not a string, or that names
    // another window, must leave `_enable` as it is.
    if (name == nullptr || *name != LobbyChangeWindow)
        return;
    if (msgID == MessageID::Event_UI_Show)
        _enable = false;
    else if (msgID == MessageID::Event_UI_Hide)
        _enable = true;
}

void UICommonGlobal_Button_Menu::OnClickImpl()
{
    if (_enable)
        SendMessage(MessageID::Call_MegaMenu_Show);
}

void UICommonGlobal_Button_MonthyReward::OnClickImpl() { SendMessage(MessageID::Call_UI_Push_Popup, "UIMonthReward"); }

void UICommonGlobal_Button_Option::OnClickImpl() { SendMessage(MessageID::Call_UI_Push_Popup, "UISetting"); }

void UICommonHelpButton::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_Help_Index_Change);
}

void UICommonHelpButton::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // A payload of another type keeps the previous index. The index is only stored here and is
    // read at the click.
    if (msgID == MessageID::Call_Help_Index_Change)
        if (const auto* index = data.As<int32_t>())
            HelpIndex = *index;
}

void UICommonHelpButton::OnClickImpl() { PushWithMessage(*this, "UIHelp", MessageID::Event_Help_Tab_Change, HelpIndex); }

bool UICommonAbnormalStateButton::HasExplanation() const
{
    // The column holds the explanation's text keys, "#"-separated; the popup shows one line
    // per key.
    return _info && !_info->skill_condition_expl.empty();
}

void UICommonAbnormalStateButton::SetConditionInfo(std::shared_ptr<const Table_Skill_info> table)
{
    // Stored before the visibility test, because `HasExplanation` reads `_info`. A null table
    // therefore hides the button.
    _info = std::move(table);
    GameObject().SetActive(HasExplanation());
}

void UICommonAbnormalStateButton::OnClickImpl()
{
    if (HasExplanation())
        PushWithMessage(*this, "UIAbnormal state", MessageID::Event_Show_Skill_Condition_Info, _info);
}

void UICommonBack::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Option_Data);
    // Asked after subscribing: the options answer at once.
    SendMessageImmediate(MessageID::Call_Option_Get);
}

void UICommonBack::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // The payload is not read: whatever the options hold, the plain background is shown. Either
    // object may be unset.
    if (msgID != MessageID::Event_Option_Data)
        return;
    if (BlurBack)
        BlurBack->SetActive(false);
    if (NormalBack)
        NormalBack->SetActive(true);
}

void UICommonBack_Button::OnClickImpl() { SendMessage(MessageID::Call_UI_Pop); }
