#pragma once
// The bag's grid of held entries.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/EnumName.h"
#include "ui/UIListVertical.h"

// clang-format off
#define GC_LIST_UIBag_ListSlot_TabType(X) \
    X(Material, 0) \
    X(Use, 1) \
    X(Event, 2) \
    X(Tavrin, 3)
// clang-format on

/// Seven entries per row of the current tab: the held items whose `array` is the tab + 1,
/// or the heroines' pieces and tokens, highest grade first. After every rebuild with entries
/// the first one is selected (Event_Bag_SelectItem).
class UIBag_ListSlot : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 61.4f;
    static constexpr float SlotStart_Y = -58.5f;
    static constexpr float SlotSpace_X = 111.1f;
    static constexpr float SlotSpace_Y = 111.1f;
    static constexpr int ListLine = 7;

    /// The bag's tabs; heroine pieces and tokens are Tavrin.
    GC_NESTED_ENUM(TabType, GC_LIST_UIBag_ListSlot_TabType);

    /// One grid entry; travels as a std::shared_ptr<ItemInfo>.
    struct ItemInfo
    {
        int32_t Type = 0;
        int32_t Id = 0;
        int32_t Count = 0;
        bool IsSelected = false;
        /// The where-to-get list of the entry.
        std::string Navigation;
    };
    using ItemList = std::vector<std::shared_ptr<ItemInfo>>;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    void CreateItemList();
    void CreateTavrinList();
    void CreateSlots(ItemList infoList);

    TabType CurrentType() const { return _curType; }
    const ItemList& Items() const { return _listItem; }

protected:
    void AddMessageListener() override;

private:
    void Rebuild();

    ItemList _listItem;
    TabType _curType = TabType::Material;
};
