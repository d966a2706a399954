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

/// Base of every tab window: receives the model with UserDataSet and acts each time it is shown.
class UIShopWindowBase : public UIBase
{
public:
    virtual void UserDataSet(std::shared_ptr<Data_User> userData) { _userData = std::move(userData); }
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    const std::shared_ptr<Data_User>& Model() const { return _userData; }

protected:
    void OnEnable() override;
    virtual void OnShown() {}
};
