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
#include "shop/UIShopWindow.h"
#include "shop/UIReShopWindow_Shop_Tap.h"
#include "shop/UIReShopWindow_Shop.h"
#include "shop/UIShopWindowBase.h"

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

/// The goods shop window with its four sub-tabs.
class UIReShopWindow_Shop : public UIShopWindowBase
{
public:
    std::vector<engine::Ref<UIShopGoodsList>> Lists;
    std::vector<engine::Ref<class UIReShopWindow_Shop_Tap>> Taps;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    int32_t Current() const { return _current; }

protected:
    void AddMessageListener() override;
    void OnShown() override;

private:
    int32_t _current = 0;
};
