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

/// Shows `OffTaps` only while real-money purchases are allowed; a flip of `disable_iap`
/// jumps to tab 3.
class UIReShopTapOff : public UIBase
{
public:
    std::vector<engine::Ref<engine::GameObject>> OffTaps;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

private:
    void ShowTaps(bool disabled);
    bool _disableIap = false;
};
