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

/// The speaking shop keeper with the booster list and the recommended strip. The boosters fill
/// when the window is shown and on every model broadcast while it is; the strip only on a
/// broadcast while it is shown.
class UIShopWindow_Lobby : public UIShopWindowBase
{
public:
    static constexpr const char* KeeperIllust = "lann";

    engine::Ref<UICommonSpeechNPC> NPC;
    engine::Ref<UICommonIllustImage> NPCIllust;
    engine::Ref<UIReShopWindow_Lobby_List> List;
    engine::Ref<UIShopWindow_Lobby_List> Strip;

    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;
    void OnShown() override;
};
