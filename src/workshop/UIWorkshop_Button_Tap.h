#pragma once
// A tab button of the workshop window, and the shape every tab button of the workshop and
// recruit windows shares.

#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/NavigationTabs.h"
#include "ui/UIButtonBase.h"

/// A tab button of tab kind T switched by message ChangeTap: shows its selected look while
/// its tab is shown; a click plays the tab sound and asks for its tab.
template <class T, MessageID ChangeTap> class UITabButtonOf : public UIButtonBase
{
public:
    T Tap = T::None;
    engine::Ref<engine::GameObject> Selection;
    engine::Ref<engine::GameObject> Unselection;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override
    {
        UIButtonBase::OnMessage(msgID, sender, data);
        if (msgID != ChangeTap)
            return;
        const auto* tap = data.As<T>();
        if (tap == nullptr)
            return;
        if (auto* selection = Selection.Get())
            selection->SetActive(*tap == Tap);
        if (auto* unselection = Unselection.Get())
            unselection->SetActive(*tap != Tap);
    }

protected:
    void AddMessageListener() override
    {
        UIButtonBase::AddMessageListener();
        AddListener(ChangeTap);
    }
    void OnClickAudio() override { SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button_tab); }
    void OnClickImpl() override { SendMessage(ChangeTap, Tap); }
};

/// A tab button of the workshop window (Event_Workshop_ChangedTap).
class UIWorkshop_Button_Tap : public UITabButtonOf<UIWorkshopTap, MessageID::Event_Workshop_ChangedTap>
{
};
