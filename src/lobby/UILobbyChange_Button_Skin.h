#pragma once
// Opens the shared skin popup for the lobby heroine. An owned skin (or the default look)
// chosen there becomes the lobby heroine's look at once and closes the popup; the server
// hears of it only when the screen closes.

#include <cstdint>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

/// Opens the shared skin popup for the lobby heroine. An owned skin (or the default look)
/// chosen there becomes the lobby heroine's look at once and closes the popup; the server
/// hears of it only when the screen closes.
class UILobbyChange_Button_Skin : public UIButtonBase
{
public:
    static constexpr const char* PopupName = "UISkin_Popup";

    /// Shown when the heroine has skins at all.
    engine::Ref<engine::GameObject> SkinOnObj;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    int32_t CurrentValkyrieID() const { return _currentValkyrieID; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void DrawSkinOn();

    int32_t _currentValkyrieID = 0;
    int32_t _currentValkyrieSkin = 0;
};
