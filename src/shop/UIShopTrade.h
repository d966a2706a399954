#pragma once
// The exchange lists: the trade window of the shop's tab 3 with its five tabs, the exchange
// list and its entry cell, the heroine-token lists by grade, the token window of tab 4 with
// the token tiles, the special trade window, and the guild shop's level tabs.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <functional>
#include <optional>

#include "engine/Math.h"
#include "engine/Payload.h"
#include "engine/Ref.h"
#include "shop/UIShopWindow.h"
#include "ui/NavigationTabs.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListHorizontal.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine
class Data_Guild;
class Table_Item_exchange;
class Table_Shop_exchange;
class UICommonRewardSlot;

/// The kind of an exchange list or of the shop popup "UIShop_popup" (a UIShopTradeType or
/// its integer on Event_Shop_Popup_Set_Type).
using TradeType = UIShopTradeType;

namespace trade_list
{
/// The kind a message carries (the enumeration or its integer); none otherwise.
std::optional<TradeType> TradeTypeOf(const engine::Payload& data);
/// The guild a message carries, used only when it is exactly a Data_Guild.
std::shared_ptr<Data_Guild> GuildOf(const engine::Payload& data);
} // namespace trade_list

/// One exchange entry, made from an exchange row or an item-exchange row.
struct ShopExchangeInfo : engine::PayloadObject
{
    enum class Type_Exchange : int32_t
    {
        Normal = 0,
        Item = 1,
    };

    Type_Exchange Type = Type_Exchange::Normal;
    int32_t SellType = 0;
    int32_t Purchase = 0;
    int32_t SellCount = 0;
    int32_t PriceType = 0;
    int32_t PriceID = 0;
    int32_t PriceValue = 0;
    int32_t GoodsType = 0;
    int32_t GoodsID = 0;
    int32_t GoodsCount = 0;
    int32_t GoodsEvent = 0;
    std::shared_ptr<Data_User> UserData;
    bool GuildLevelLock = false;
    std::shared_ptr<const Table_Shop_exchange> TableNormal;
    std::shared_ptr<const Table_Item_exchange> TableItem;

    ShopExchangeInfo() = default;
    ShopExchangeInfo(std::shared_ptr<Data_User> user, std::shared_ptr<const Table_Shop_exchange> row);
    ShopExchangeInfo(std::shared_ptr<Data_User> user, std::shared_ptr<const Table_Item_exchange> row);

    /// Sold out: a limit that the purchases have reached.
    bool SoldOut() const { return SellCount != 0 && Purchase >= SellCount; }
};

namespace trade_list
{
using Entries = std::vector<std::shared_ptr<ShopExchangeInfo>>;
/// The exchange rows that `keep` accepts, in table order or `order_num` largest first.
std::vector<std::shared_ptr<const Table_Shop_exchange>> Rows(bool byOrder,
                                                             const std::function<bool(const Table_Shop_exchange&)>& keep);
/// One entry per row, the buyable ones before the sold-out ones, each group in row order.
Entries Split(const std::shared_ptr<Data_User>& user, const std::vector<std::shared_ptr<const Table_Shop_exchange>>& rows);
/// The entries as list data.
std::vector<engine::Payload> DataOf(const Entries& entries);
} // namespace trade_list

/// An exchange list of one kind; the `Tavrin` kind shows one of its grade lists instead.
class UIShopWindow_Trade_ListCommon : public UIListHorizontal
{
public:
    TradeType Type = TradeType::Arena;
    std::vector<engine::Ref<class UIShopWindow_Trade_ListGradeCommon>> GradeList;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void UserDataSet(std::shared_ptr<Data_User> userData);
    void SetListInfo();
    void CreateSlots(std::vector<engine::Payload> entries);
    const trade_list::Entries& Entries() const { return _entries; }
    int32_t CurrentGuildLevel() const { return _curGuildLevel; }

protected:
    void AddMessageListener() override;

private:
    int32_t _curSort = 0;
    int32_t _curGuildLevel = 1;
    trade_list::Entries _entries;
};

/// The heroine-token exchange list of one grade: page type grade + 3, `order_num` largest first.
class UIShopWindow_Trade_ListGradeCommon : public UIListHorizontal
{
public:
    /// The grade (`N` 0 to `UR` 4).
    int32_t Type = 0;

    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void SetListInfo(std::shared_ptr<Data_User> userData);
    void CreateSlots(std::vector<engine::Payload> entries);
    const trade_list::Entries& Entries() const { return _entries; }

private:
    trade_list::Entries _entries;
};

/// One exchange entry; a tap opens the exchange popup.
class UIShopWindow_Trade_List_ItemCommon : public UIListItemBase
{
public:
    engine::Ref<engine::ui::Text> TMP_Name;
    engine::Ref<engine::ui::Text> TMP_Stock;
    engine::Ref<engine::ui::Text> TMP_Cost;
    engine::Ref<UICommonRewardSlot> Slot_Prod;
    engine::Ref<UICommonRewardSlot> Slot_Price;
    engine::Ref<engine::GameObject> SoldOut;
    engine::Ref<engine::GameObject> SoldOutBack;
    std::vector<engine::Ref<engine::GameObject>> GuildLock;
    engine::Ref<engine::GameObject> Event;

    void UpdateInfo() override;

protected:
    void OnClickImpl() override;

private:
    std::shared_ptr<ShopExchangeInfo> _info;
};

/// The five token tiles, one per grade.
class UIShopWindow_Trade_List_TradeToken : public UIListHorizontal
{
protected:
    void AwakeImpl() override;
};

/// One token tile; a tap opens the heroine piece sale of its grade.
class UIShopWindow_Trade_List_Item_TradeToken : public UIListItemBase
{
public:
    engine::Ref<engine::ui::Image> Image_Background;
    engine::Ref<engine::ui::Image> Image_Mark;
    std::vector<engine::Color> Colors_Back;
    std::vector<std::string> Sprites_Mark;
    engine::Ref<engine::ui::Text> TMP_Name;

    void UpdateInfo() override;

protected:
    void OnClickImpl() override;

private:
    int32_t _grade = 0;
};

/// The trade window of tab 3: five tabs, each filled once when first shown.
class UIShopWindow_Trade : public UIShopWindowBase
{
public:
    /// The trade window's tabs.
    enum class TradeTab : int32_t
    {
        Token = 0,
        Arena = 1,
        Guild = 2,
        Random = 3,
        Trade = 4,
    };
    static constexpr size_t TabCount = 5;

    std::vector<engine::Ref<engine::GameObject>> ListTrade;
    engine::Ref<engine::GameObject> TapCreater;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Show(int32_t tab);
    bool _isListSet[TabCount] = {};
};

/// A tab button of the trade window (Event_Shop_Click_TradeTap) or a grade button of its token
/// tab (Event_Shop_Click_TradeSort, when `Sort` is set).
class UIShopWindow_Trade_Tab : public UIButtonBase
{
public:
    int32_t Tap = 0;
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
    virtual MessageID Message() const { return MessageID::Event_Shop_Click_TradeTap; }

private:
    int32_t _curTap = -1;
};

class UIShopWindow_Trade_Sort : public UIShopWindow_Trade_Tab
{
protected:
    MessageID Message() const override { return MessageID::Event_Shop_Click_TradeSort; }
};

/// A window whose list is filled the first time it is shown with a model, and never again by
/// the window: later refills come from the model broadcasts the list receives itself.
template <class L> class UIShopWindow_FilledOnce : public UIShopWindowBase
{
public:
    engine::Ref<L> List;

protected:
    void OnShown() override
    {
        if (_filled || !_userData || !List)
            return;
        List->SetListInfo(_userData);
        _filled = true;
    }

private:
    bool _filled = false;
};

/// The token window of tab 4: its token exchange list.
class UIShopWindow_Token : public UIShopWindow_FilledOnce<UIShopWindow_Trade_ListGradeCommon>
{
};

/// The item exchanges: every item-exchange row, `order_num` largest first, then `index`.
class UIShopWindow_SpecialTrade_List : public UIListHorizontal
{
public:
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void SetListInfo(std::shared_ptr<Data_User> userData);
    const trade_list::Entries& Entries() const { return _entries; }

private:
    trade_list::Entries _entries;
};

/// The special trade window: the item exchanges.
class UIShopWindow_SpecialTrade : public UIShopWindow_FilledOnce<UIShopWindow_SpecialTrade_List>
{
};

/// One look of a guild level tab.
class UIShopWindow_Guild_Tap_Condition : public MessageListener
{
public:
    enum class Type_Condition : int32_t
    {
        On = 0,
        Off = 1,
        Disable = 2,
    };
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;
    engine::Ref<engine::GameObject> Disable;

    void SetCondition(Type_Condition condition);
};

/// A guild level tab of the guild shop: on, off, or locked while the guild is below its level.
class UIShopWindow_Guild_Tap : public MessageListener
{
public:
    struct LevelTapInfo
    {
        int32_t Level = 0;
        bool IsFirst = false;
        bool IsEnd = false;
    };

    /// The looks of the first, a middle and the last tab.
    std::vector<engine::Ref<UIShopWindow_Guild_Tap_Condition>> Taps;
    std::vector<engine::Ref<engine::ui::Text>> TMPs_Level;
    engine::Ref<engine::ui::Button> Button_Tap;

    void SetTapInfo(const LevelTapInfo& info, std::shared_ptr<Data_Guild> guild);
    void SetGuildInfo(std::shared_ptr<Data_Guild> guild);
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    const LevelTapInfo& Info() const { return _info; }
    bool Locked() const { return _locked; }

protected:
    void AddMessageListener() override;

private:
    void OnClickTap();
    UIShopWindow_Guild_Tap_Condition* Look() const;

    LevelTapInfo _info;
    std::shared_ptr<Data_Guild> _guild;
    size_t _look = 0;
    bool _locked = false;
};

/// Makes the guild shop's level tabs when its guild first arrives and sends a player who has
/// left the guild out of the shop.
class UIShopWindow_Trade_GuildTapCreate : public UIBase
{
public:
    /// The template name of one level tab.
    std::string Tap;
    engine::Ref<engine::GameObject> ParentTap;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    const std::vector<engine::Ref<UIShopWindow_Guild_Tap>>& Created() const { return _listTap; }

protected:
    void AddMessageListener() override;

private:
    void Create();

    bool _isCreated = false;
    std::vector<engine::Ref<UIShopWindow_Guild_Tap>> _listTap;
    std::shared_ptr<Data_Guild> _guildData;
};
