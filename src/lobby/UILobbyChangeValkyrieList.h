#pragma once
// The heroine tab of the lobby customisation screen: the owned heroines with their sort,
// order and favourite buttons, the skin button with the shared skin popup, and the new-skin
// mark.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

class Data_Character_Valkyrie;
class UICommonCharacterSlot;

/// An entry of the heroine list: the heroine, whether she is the lobby heroine, and the skin
/// a tap on her sends.
struct UILobbyChangeValkyrieListInfo
{
    std::shared_ptr<Data_Character_Valkyrie> Valkyrie;
    bool Selection = false;
    int32_t Skin = 0;
};

/// The owned heroines, four a row. A tap makes one the lobby heroine in the look its entry
/// carries (the default look until a skin is chosen for her here).
class UILobbyChangeValkyrieList : public UIListVertical
{
public:
#define GC_LIST_LobbyChange_Type_Sort(X) X(Grade, 0) X(Affiliation, 1) X(Name, 2) X(Max, 3)
#define GC_LIST_LobbyChange_Type_Order(X) X(Down, 0) X(Up, 1)
    GC_NESTED_ENUM(Type_Sort, GC_LIST_LobbyChange_Type_Sort);
    GC_NESTED_ENUM(Type_Order, GC_LIST_LobbyChange_Type_Order);
#undef GC_LIST_LobbyChange_Type_Sort
#undef GC_LIST_LobbyChange_Type_Order

    static constexpr float SlotStart_X = 64.0f;
    static constexpr float SlotStart_Y = -60.0f;
    static constexpr float SlotSpace_X = 112.0f;
    static constexpr float SlotSpace_Y = 112.0f;
    static constexpr int ListLine = 4;

    /// Below zero when `a` comes first. `Down` orders high to low, ties go by id in the
    /// order's direction, and names compare by the text language's collation.
    static int Compare(const Data_Character_Valkyrie& a, const Data_Character_Valkyrie& b, Type_Sort sort,
                       Type_Order order);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

    Type_Sort SortType() const
    {
        return _sortType;
    }
    Type_Order OrderType() const
    {
        return _orderType;
    }
    /// The heroine ids in list order.
    std::vector<int32_t> ShownIDs() const;

protected:
    void AddMessageListener() override;

private:
    /// The next sort key (any from `Name` up wraps to `Grade`), announced, and the rebuild.
    void NextSortType();
    void Rebuild();

    bool _favorite = false;
    Type_Sort _sortType = Type_Sort::Grade;
    Type_Order _orderType = Type_Order::Down;
    std::vector<std::shared_ptr<UILobbyChangeValkyrieListInfo>> _valkyrieItems;
};

/// One heroine: her portrait in the default look and the selection frame.
class UILobbyChangeValkyrieListItem : public UIListItemBase
{
public:
    using Info = UILobbyChangeValkyrieListInfo;

    engine::Ref<UICommonCharacterSlot> CharacterSlot;

    void UpdateInfo() override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Info> _currentInfo;
};

/// Shows the look of the heroine list's sort key.
class UILobbyChange_Button_SortType : public UIButtonBase
{
public:
    /// One object per sort key, by its number.
    std::vector<engine::Ref<engine::GameObject>> SortTypes;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;
};

/// Shows the heroine list's order.
class UILobbyChange_Button_Order : public UIButtonBase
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

/// Turns the favourites filter of the heroine list on and off.
class UILobbyChange_Button_Favourit : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;

protected:
    void AwakeImpl() override;
    void OnClickImpl() override;
};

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

/// Marks the lobby heroine while she owns a skin that was never picked.
class UILobbyChange_NewSkinNotice : public UIBase
{
public:
    engine::Ref<engine::GameObject> Newmark;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Draw();

    int32_t _currentValkyrieID = 0;
};
