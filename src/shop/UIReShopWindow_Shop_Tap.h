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

/// A sub-tab button with its free-goods mark.
class UIReShopWindow_Shop_Tap : public UIButtonBase
{
public:
    int32_t Tap = 0;
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;
    engine::Ref<engine::GameObject> NewMark;
    int32_t CheckFreeID = 0;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void SetInfoUser(const std::shared_ptr<Data_User>& userData);
    /// Whether the free goods `CheckFreeID` can still be taken.
    bool NoticeSetting(const Data_User* userData) const;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    int32_t _current = 0;
};
