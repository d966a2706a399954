#pragma once
// Part of the shop "UIShop_01": its tab windows, the main tab buttons, the real-money switch
// watcher and the goods shop window with its sub-tabs.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/NavigationTabs.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
class Payload;
} // namespace engine
class UICommonIllustImage;
class UICommonSpeechNPC;
class UIShopGoodsList;
class UIReShopWindow_Lobby_List;
class UIShopWindow_Lobby_List;

/// A main tab button; the one of tab 1 also answers the limit check.
class UIReShop_Button_Tap : public UIButtonBase
{
public:
    UIShopWindowTap Tap = UIShopWindowTap::None;
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    UIShopWindowTap Current() const { return _current; }

protected:
    void AddMessageListener() override;
    void OnClickAudio() override;
    void OnClickImpl() override;

private:
    void LimitCheck();
    UIShopWindowTap _current = UIShopWindowTap::None;
};
