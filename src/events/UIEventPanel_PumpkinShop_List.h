#pragma once
// The goods list of the event point shop.

#include <memory>
#include <vector>

#include "events/UIEventPanel_PumpkinShop_List_Item.h"
#include "ui/UIListHorizontal.h"

class Data_User;

/// Every row of the select-shop table, sold-out goods last, in two lines.
class UIEventPanel_PumpkinShop_List : public UIListHorizontal
{
public:
    using Info = UIEventPanel_PumpkinShop_List_Item::Info;

    /// The records of every row for `user`: sold-out goods after the others, else table order.
    static std::vector<std::shared_ptr<Info>> Records(const std::shared_ptr<Data_User>& user);

    void CreateList();
    void CreateList(std::shared_ptr<Data_User> userData);
    void UpdateItems() { CreateList(); }
    void CreateSlots(const std::vector<std::shared_ptr<Info>>& infos);
    /// The panel rebuilds the list on each broadcast.
    void UpdateUserData(std::shared_ptr<Data_User> /*userData*/) override {}

    const std::vector<std::shared_ptr<Info>>& Infos() const { return _infos; }

private:
    std::vector<std::shared_ptr<Info>> _infos;
};
