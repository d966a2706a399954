#pragma once
// The shop "UIShop_01": its tab windows, the main tab buttons, the real-money switch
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

namespace shop_tab
{
/// The main tab a message carries (the enumeration or its integer); None when neither.
UIShopWindowTap Of(const engine::Payload& data);
/// The sub-tab a message carries as an integer; -1 when none.
int32_t SubTabOf(const engine::Payload& data);
} // namespace shop_tab

/// The screen's root: one window per main tab (tab k at position k - 1), shown one at a time.
class UIShopWindow : public UIBase
{
public:
    std::vector<engine::Ref<engine::GameObject>> ListWindow;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void HandToWindows(const std::shared_ptr<Data_User>& userData);
    void Switch(UIShopWindowTap tab);
};
