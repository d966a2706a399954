/*
 * Switches the options window between its tabs by message: a press or the start posts the changed
 * tab, and the listener that receives it swaps the windows and the button sprites. The state
 * changes only on receipt, so a tab posted by another sender takes the same path. `_currentTap`
 * stays None until the first change arrives, so the opening switch to General isn't dropped as a
 * repeat.
 */
#include "boot/options/UIOptionTab.h"

#include "game/Audio.h"
#include "game/GameDefine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace
{

constexpr size_t SecondButton = 1;

// The tab a payload names: a boxed tab or its number.
std::optional<UIOptionTab::Tap> TapOf(const engine::Payload& data)
{
    if (const UIOptionTab::Tap* tap = data.As<UIOptionTab::Tap>())
        return *tap;
    if (const int32_t* index = data.As<int32_t>())
        return static_cast<UIOptionTab::Tap>(*index);
    return std::nullopt;
}

} // namespace

void UIOptionTab::AwakeImpl()
{
    for (size_t i = 0; i < TapWindowList.size(); ++i)
        ShowWindow(i, i == 0);
}

void UIOptionTab::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Option_ChangedTap);
    if (Version)
        Version->SetText(GameDefine::VersionLabel(GameDefine::Instance().ServerType));
}

void UIOptionTab::Start()
{
    // All windows are hidden here because ChangeTap hides only the window of `_currentTap`, which
    // is still None.
    for (size_t i = 0; i < TapWindowList.size(); ++i)
        ShowWindow(i, false);
    UnselectAllButtons();
    SendMessage(MessageID::Event_Option_ChangedTap, Tap::General);
}

void UIOptionTab::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Option_ChangedTap)
        return;
    if (std::optional<Tap> tap = TapOf(data))
        ChangeTap(*tap);
}

void UIOptionTab::OnClickTap(int index)
{
    SendMessage(MessageID::Call_Audio_PlayFX, engine::Payload(Audio::ui_button_tab));
    SendMessage(MessageID::Event_Option_ChangedTap, static_cast<int32_t>(index));
}

void UIOptionTab::ChangeTap(Tap tap)
{
    if (tap == _currentTap)
        return;
    // None is number 0 and has no window, so the first change has nothing to hide.
    if (_currentTap != Tap::None)
        ShowWindow(static_cast<size_t>(_currentTap) - 1, false);
    UnselectAllButtons();
    const int number = static_cast<int>(tap);
    // Alarm is 2, so button 1 takes sprite 3; Account is 3, so button 2 takes sprite 1. With fewer
    // than four sprites the buttons keep their look, but the window still changes.
    if (number >= 1 && static_cast<size_t>(number) <= TapButtonImage.size() && TapButtonImage[number - 1] &&
        TapButtonSprite.size() >= 4)
        TapButtonImage[number - 1]->SetSprite(TapButtonSprite[tap == Tap::Alarm ? 3 : 1]);
    _currentTap = tap;
    if (number >= 1)
        ShowWindow(static_cast<size_t>(number) - 1, true);
}

void UIOptionTab::ShowWindow(size_t index, bool shown)
{
    if (index < TapWindowList.size() && TapWindowList[index])
        TapWindowList[index]->SetActive(shown);
}

void UIOptionTab::UnselectAllButtons()
{
    if (TapButtonSprite.size() < 4)
        return;
    for (size_t i = 0; i < TapButtonImage.size(); ++i)
        if (TapButtonImage[i])
            TapButtonImage[i]->SetSprite(TapButtonSprite[i == SecondButton ? 2 : 0]);
}
