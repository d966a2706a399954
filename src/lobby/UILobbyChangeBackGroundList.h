#pragma once
// The wallpaper tab of the lobby customisation screen, the wallpaper thumbnail image and the
// use button of the wallpaper presentation popup.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

class Table_Background_img_info;

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// An entry of the wallpaper list: the row, whether the player owns it, and whether it is
/// the stored wallpaper.
struct UILobbyChangeBackGroundListInfo
{
    std::shared_ptr<const Table_Background_img_info> Img_Info;
    bool isHas = false;
    bool Selection = false;
};

/// Every wallpaper of the table, two a row: owned ones first, then by number.
class UILobbyChangeBackGroundList : public UIListVertical
{
public:
    /// The numbering runs the other way round from the heroine list's.
#define GC_LIST_LobbyChangeBG_Type_Order(X) X(Up, 0) X(Down, 1)
    GC_NESTED_ENUM(Type_Order, GC_LIST_LobbyChangeBG_Type_Order);
#undef GC_LIST_LobbyChangeBG_Type_Order

    static constexpr float SlotStart_X = 142.0f;
    static constexpr float SlotStart_Y = -80.0f;
    static constexpr float SlotSpace_X = 220.0f;
    static constexpr float SlotSpace_Y = 157.0f;
    static constexpr int ListLine = 2;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

    Type_Order OrderType() const
    {
        return _orderType;
    }
    /// The wallpaper numbers in list order.
    std::vector<int32_t> ShownIndexes() const;

protected:
    void AddMessageListener() override;

private:
    /// The order flipped, announced, and the rebuild.
    void FlipOrder();
    void Rebuild();

    Type_Order _orderType = Type_Order::Down;
    std::vector<std::shared_ptr<UILobbyChangeBackGroundListInfo>> _backgroundItems;
};

/// One wallpaper: its thumbnail, name, lock, limited-time panel and new mark. A tap on an
/// owned one makes it the lobby's; a tap on a locked one says how to get it.
class UILobbyChangeBackGround_ListItem : public UIListItemBase
{
public:
    using Info = UILobbyChangeBackGroundListInfo;

    engine::Ref<engine::GameObject> NoticeMark;
    engine::Ref<engine::ui::Image> FrontImage;
    engine::Ref<engine::GameObject> Lock;
    engine::Ref<engine::GameObject> Eventpanel;
    engine::Ref<engine::ui::Text> Name_Description;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateInfo() override;

    /// Whether the owned wallpaper `index` was never tapped here.
    static bool IsUnseen(int32_t index);

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void DrawMark();

    std::shared_ptr<Info> _currentInfo;
};

/// Shows the wallpaper list's order.
class UILobbyChange_Button_BgOrder : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Up;
    engine::Ref<engine::GameObject> Down;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;
};

/// Puts the thumbnail `IconName` on the image of its object once, unless the image has a
/// sprite already.
class UILobbyBackgroundThumbnail : public engine::Component
{
public:
    std::string IconName;

    bool Loaded() const { return _loaded; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void Load();

    bool _loaded = false;
};

/// The use button of the wallpaper presentation popup: opens the customisation screen over
/// the lobby, so that the wallpaper just received can be put on.
class UILobbyBackgroundRewardPopup_Button_Use : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
