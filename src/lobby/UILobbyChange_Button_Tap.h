#pragma once
// A tab button: selected while its tab is open; the wallpaper tab's also marks unseen
// wallpapers.

#include "engine/Ref.h"
#include "lobby/UILobbyChangeTap.h"
#include "ui/UIButtonBase.h"

/// A tab button: selected while its tab is open; the wallpaper tab's also marks unseen
/// wallpapers.
class UILobbyChange_Button_Tap : public UIButtonBase
{
public:
    UILobbyChangeTap::Tap Tap = UILobbyChangeTap::Tap::TavrinList;
    engine::Ref<engine::GameObject> Selection;
    engine::Ref<engine::GameObject> Unselection;
    engine::Ref<engine::GameObject> NewMark;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;
    void OnClickAudio() override;
    void OnClickImpl() override;

private:
    void DrawNewMark();
};
