/*
 * Shows one window at a time according to the chosen tab. AwakeImpl hides all windows, then Start
 * sends the Grade tab as a message, and taps take the same path through OnMessage. That method
 * compares with _current, swaps the windows and asks for the user data again.
 */
#include "pvp/UIRankTab.h"

#include "engine/GameObject.h"
#include "game/Audio.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonRewardSlot.h"

namespace
{

using Tap = UIRankTab::Tap;

} // namespace

void UIRankTab::AwakeImpl()
{
    MessageListener::AwakeImpl();
    for (const auto& window : TapWindowList)
        kit::Show(window, false);
}

void UIRankTab::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Rank_ChangedTap);
}

void UIRankTab::Start()
{
    MessageListener::Start();
    SendMessage(MessageID::Event_Rank_ChangedTap, engine::Payload(Tap::Grade));
}

void UIRankTab::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Rank_ChangedTap)
        return;
    const auto* tab = data.As<Tap>();
    if (tab == nullptr || *tab == _current)
        return;
    const auto window = [this](Tap t) -> const engine::Ref<engine::GameObject>* {
        // Tap values start at 1 and the window list at 0, so Grade gives window 0.
        const auto index = static_cast<size_t>(t) - 1;
        return t != Tap::None && index < TapWindowList.size() ? &TapWindowList[index] : nullptr;
    };
    if (const auto* old = window(_current))
        kit::Show(*old, false);
    // Stored before the new window is shown, so a repeat of the same tab is then ignored.
    _current = *tab;
    if (const auto* shown = window(_current))
    {
        kit::Show(*shown, true);
        // The parts of a window shown for the first time wake now, after the push handed the
        // model round: ask for it again.
        SendMessage(MessageID::Call_Info_EventUserData);
    }
}

void UIRankTab::OnClickTap(int32_t index)
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button_tab);
    SendMessage(MessageID::Event_Rank_ChangedTap, engine::Payload(static_cast<Tap>(index)));
}
