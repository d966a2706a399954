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

/// A window with one common goods list.
class UIReShopWindow_Common : public UIShopWindowBase
{
public:
    engine::Ref<UIShopGoodsList> List;

protected:
    void OnShown() override;
};

/// The vault's window; its list fetches on its own.
class UIShopWindow_Locker : public UIShopWindowBase
{
};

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
