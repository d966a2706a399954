/*
 * Switches windows and button looks when Event_Team_SelectionTap arrives, with Select doing the
 * work. A click on a tab button leaves as a different message and does not reach Select from here.
 * The current and the last tab are remembered so that leaving the formation tab can be told from
 * other switches.
 */
#include "team/UITeamTap.h"

#include "core/SaveManager.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UITeamTap::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Team_SelectionTap);
}

void UITeamTap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Team_SelectionTap)
        return;
    if (const Tap* tap = data.As<Tap>())
        Select(*tap);
}

void UITeamTap::OnClickTap(int index)
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button_tab);
    SendMessage(MessageID::Event_CharacterInfo_ChangedTap, static_cast<Tap>(index));
}

void UITeamTap::OnDisable()
{
    if (_currentTap == Tap::FormationSetting)
        ClearNewFormations();
}

void UITeamTap::Select(Tap tap)
{
    // Choosing the open tab again must not go further, or _lastTap would become equal to
    // _currentTap.
    if (tap == _currentTap)
        return;
    auto show = [](auto& list, size_t i, bool active)
    {
        if (i < list.size())
            if (auto* object = list[i].Get())
                object->SetActive(active);
    };
    // Look 0 is selected and 1 is normal; a missing image, text, sprite or colour is skipped.
    auto mark = [this](size_t i, size_t look)
    {
        if (i < TapButtonImage.size() && look < TapButtonSprite.size())
            if (auto* image = TapButtonImage[i].Get())
                image->SetSprite(TapButtonSprite[look]);
        if (i < TapButtonText.size() && look < TapButtonTextFontColor.size())
            if (auto* text = TapButtonText[i].Get())
                text->SetColor(TapButtonTextFontColor[look]);
    };
    // The lists may differ in length, so the loop runs to the longest of these three and the
    // helpers check the bounds.
    for (size_t i = 0; i < TapWindowList.size() || i < TapSubWindowList.size() || i < TapButtonImage.size();
         ++i)
    {
        show(TapWindowList, i, false);
        show(TapSubWindowList, i, false);
        mark(i, 1);
    }
    _lastTap = _currentTap;
    _currentTap = tap;
    // FormationSetting (2) gives position 1; None (0) gives -1, which leaves all windows hidden.
    const int position = static_cast<int>(tap) - 1;
    if (position >= 0)
    {
        show(TapWindowList, static_cast<size_t>(position), true);
        show(TapSubWindowList, static_cast<size_t>(position), true);
        mark(static_cast<size_t>(position), 0);
    }
    if (tap == Tap::TeamSetting && _lastTap == Tap::FormationSetting)
        ClearNewFormations();
}

void UITeamTap::ClearNewFormations()
{
    // With nothing stored, both the write and the notice refresh are spared.
    if (SaveManager::GetString(SaveManager::Key::NewFormations).empty())
        return;
    SaveManager::SetString(SaveManager::Key::NewFormations, "");
    SendMessage(MessageID::Call_ContentNotice_Update);
}
