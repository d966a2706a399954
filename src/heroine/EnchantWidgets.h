#pragma once
// Enchanting a piece of equipment: the enchant names and the lock on the equipment tab with
// its enchant button, and the widgets of the enchantment popup (its window and request, the
// two lists of one enchant type each, the stat lines of the picked and the applied
// enchantment, the success rate, the scroll buttons and the apply, cancel and close buttons).
// The popup's widgets keep the picked row and the chosen scrolls in step through the bus:
// Event_CharacterInfo_Equipment_SelectedEnchantItem picks a row, ..._Click_EnchantItem asks
// for one more scroll, ..._SelectedEnchantEnhanceItem accepts it, ..._Click_EnchantCancel
// drops the scrolls and ..._Click_Enchant sends the request.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "heroine/EnchantRules.h"
#include "heroine/EnhanceMaterialButtons.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

class Data_Character_Valkyrie;
class Data_Equipment;
class Table_Enchant;
class Table_Item;
class UIMaterialImage;
class UIMaterialString;
struct Msg_CharacterInfoEquipmentSelectionItem;

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// On the equipment tab: the selected piece's enchant names and, while the heroine's
/// awakening has not opened enchanting, the lock text. It tells the enchant button whether
/// enchanting is open (Event_CharacterInfo_Equipment_EnchantAppear, at once).
class UICharacterInfo_Equipment_Enchant : public UIBase
{
public:
    engine::Ref<engine::ui::Text> Prefix;
    engine::Ref<engine::ui::Text> Suffix;
    engine::Ref<engine::ui::Text> AwakenLimitInfoText;
    engine::Ref<engine::GameObject> PrefixObj;
    engine::Ref<engine::GameObject> SuffixObj;
    engine::Ref<engine::GameObject> EquipmentNameSpace;
    engine::Ref<engine::GameObject> Enable;
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Redraw();

    std::shared_ptr<Data_Equipment> _equipment;
};

/// On the equipment tab: opens the enchantment popup on the selected piece while enchanting
/// is open; while it is closed its `Disable` marker shows and a click toasts the lock text.
class UICharacterInfo_Equipment_Button_Enchant : public UIButtonBase
{
public:
    static constexpr const char* PopupName = "UICharacterInfo_Equipment_Enchant";

    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    bool IsOpen() const { return _enable; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Equipment> _equipment;
    bool _enable = false;
};

/// What the popup's widgets keep in step through the bus: the piece
/// (Call_CharacterInfo_Equipment_SetEnchantWindow), the picked row (..._SelectedEnchantItem
/// with a row; the enhancement popup's piece payload is ignored), the scrolls chosen for it
/// (reset by a new row, ..._Click_EnchantCancel and ..._Click_Enchant, set by
/// ..._SelectedEnchantEnhanceItem) and the outcome of the last reply
/// (..._Enchant_Result) until its result popup ends (Event_EnhanceDirection_End).
class EnchantChoice
{
public:
    enum class Change
    {
        None,
        Piece,
        Row,
        Cancel,
        Scroll,
        Apply,
        Outcome,
        Shown
    };
    static constexpr MessageID Messages[] = {MessageID::Call_CharacterInfo_Equipment_SetEnchantWindow,
                                             MessageID::Event_CharacterInfo_Equipment_SelectedEnchantItem,
                                             MessageID::Event_CharacterInfo_Equipment_Click_EnchantCancel,
                                             MessageID::Event_CharacterInfo_Equipment_SelectedEnchantEnhanceItem,
                                             MessageID::Event_CharacterInfo_Equipment_Click_Enchant,
                                             MessageID::Event_CharacterInfo_Equipment_Enchant_Result,
                                             MessageID::Event_EnhanceDirection_End};

    /// Keeps what the message carries and says what changed (None for another message or a
    /// payload of another kind).
    Change Follow(MessageID msgID, const engine::Payload& data);

    /// Whether the piece already carries the picked row in either slot.
    bool Carried() const;
    /// How many scrolls are chosen in all.
    int32_t ScrollCount() const;
    int32_t CountOf(int32_t item) const;

    std::shared_ptr<Data_Equipment> equipment;
    std::shared_ptr<const Table_Enchant> selected;
    /// Scroll id → chosen count.
    std::map<int32_t, int32_t> counts;
    /// The counts the last apply took with it.
    std::map<int32_t, int32_t> sent;
    /// The outcome of the last reply; on Shown, whether the result just shown was a success.
    bool success = false;
    bool shownSuccess = false;
};

/// The popup's window: the piece's icon and name, the picked row and the chosen scrolls; it
/// sends the request on Event_CharacterInfo_Equipment_Click_Enchant and starts the result
/// popup "UIEnhanceDirection" when the reply's result comes.
class UICharacterInfo_Equipment_Enchant_Window : public UIBase
{
public:
    static constexpr const char* ResultPopupName = "UIEnhanceDirection";

    engine::Ref<engine::ui::Image> EquipmentIcon;
    engine::Ref<engine::ui::Text> EquipmentName;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::map<int32_t, int32_t>& AddCount() const { return _choice.counts; }

protected:
    void AddMessageListener() override;

private:
    void Send();

    EnchantChoice _choice;
};

/// One enchantment of a list: its names and icon, and the state it shows (not owned, owned,
/// applied, picked). A click on an owned row picks it; on one not owned it toasts how to get it.
class UICharacterInfo_Equipment_Enchant_ListItem : public UIListItemBase
{
public:
    /// The row's record; travels as a std::shared_ptr<Info>.
    using Info = enchant_rules::Info;

    engine::Ref<engine::GameObject> Unacquired;
    engine::Ref<engine::GameObject> Normal;
    engine::Ref<engine::GameObject> Applied;
    engine::Ref<engine::GameObject> Selected;
    engine::Ref<engine::ui::Image> Icon;
    std::vector<engine::Ref<engine::ui::Text>> EncantNames;

    void UpdateInfo() override;

protected:
    void OnClickImpl() override;
};

/// The enchantments of one enchant type that fit the piece, built once on
/// Call_CharacterInfo_Equipment_SetEnchantWindow; it follows the picked row and, after a
/// successful result has been shown, marks it applied in place of the type's other rows.
class UICharacterInfo_Equipment_Enchant_List : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 243.8f;
    static constexpr float SlotStart_Y = -30.6f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 50.0f;
    static constexpr int ListLine = 1;

    int32_t EnchantType = 1;
    engine::Ref<engine::GameObject> EmptyNotice;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::vector<std::shared_ptr<enchant_rules::Info>>& SlotInfos() const { return _slotInfos; }

protected:
    void AddMessageListener() override;

private:
    void Build(const Data_Equipment& equipment);
    void Redraw();

    EnchantChoice _choice;
    std::vector<std::shared_ptr<enchant_rules::Info>> _slotInfos;
};

/// One stat line: the stat's name and its value with a sign.
class UICharacterInfo_Equipment_Enchant_StatInfo : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> StatName;
    engine::Ref<engine::ui::Text> StatValue;

    /// The stat (a `Type_Attribution` value, 0 for none) and its value; none empties the line.
    void Set(int32_t stat, int32_t value);
};

/// Shows a row's four stats on the first four of `lines` and empties the others; no row
/// empties them all.
void ShowEnchantStats(const std::vector<engine::Ref<UICharacterInfo_Equipment_Enchant_StatInfo>>& lines,
                      const Table_Enchant* row);

/// The stat lines of the picked row.
class UICharacterInfo_Equipment_Enchant_SelectedInfo : public MessageListener
{
public:
    std::vector<engine::Ref<UICharacterInfo_Equipment_Enchant_StatInfo>> StatInfos;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

/// The stat lines of the enchantment the piece carries of the picked row's type; after a
/// successful result, those of the picked row.
class UICharacterInfo_Equipment_Enchant_AppliedInfo : public MessageListener
{
public:
    std::vector<engine::Ref<UICharacterInfo_Equipment_Enchant_StatInfo>> StatInfos;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    EnchantChoice _choice;
};

/// The success rate of the picked row with the chosen scrolls; it accepts a scroll only when
/// the gold held pays the row and every scroll chosen with it.
class UICharacterInfo_Equipment_EnchantInfo : public UIBase
{
public:
    engine::Ref<engine::ui::Text> TotalRate;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Redraw();
    void Accept(const std::shared_ptr<Msg_CharacterInfoEquipmentSelectionItem>& item);

    std::shared_ptr<const Table_Enchant> _selected;
    std::map<int32_t, int32_t> _addCount;
    std::map<int32_t, float> _addRates;
};

/// One enchant scroll: its icon, the count still held and its rate for the picked row;
/// pressing asks for one more scroll, and holding repeats it.
class UICharacterInfo_Equipment_Button_EnchantItem : public UIButtonBase
{
public:
    int32_t ItemID = 0;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> Rate;
    engine::Ref<UIMaterialString> Count;
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    /// Bound to the pointer-down and pointer-up events of the button.
    void OnPress();
    void OnRelease();

    int32_t Chosen() const { return _choice.CountOf(ItemID); }
    float ScrollRate() const { return _rate; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    void ShowScroll();
    void RedrawDisable();
    void RedrawRate();
    void AddOne();
    int32_t Held() const;

    std::shared_ptr<const Table_Item> _row;
    EnchantChoice _choice;
    EnhanceHold _hold;
    float _rate = 0.0f;
    bool _maxRate = false;
};

/// The gold the picked row and the chosen scrolls cost, and the apply click.
class UICharacterInfo_Equipment_Button_EnchantApply : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Disable;
    engine::Ref<UIMaterialString> GoldValue;
    engine::Ref<UIMaterialImage> GoldButtonImage;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Redraw();

    EnchantChoice _choice;
};

/// Drops the chosen scrolls; its `Window` shows only while a scroll is chosen.
class UICharacterInfo_Equipment_Button_EnchantCancel : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Window;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;
};

/// Closes the enchantment popup.
class UICharacterInfo_Equipment_Button_EnchantWindowClose : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
