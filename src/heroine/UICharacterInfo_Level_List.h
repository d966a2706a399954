#pragma once
// The potion list of the level tab.

#include <memory>
#include <vector>

#include "heroine/UICharacterInfo_Level_ListItem.h"
#include "ui/UIListVertical.h"

/// The potions 1001 to 1004 in table order, built once from the first player model the tab
/// receives; every change of the model refreshes the counts and redraws the items.
class UICharacterInfo_Level_List : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 283.0f;
    static constexpr float SlotStart_Y = -49.0f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 94.0f;
    static constexpr int ListLine = 1;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    const std::vector<std::shared_ptr<UICharacterInfo_Level_ListItem::Info>>& Infos() const { return _infos; }

protected:
    void AddMessageListener() override;

private:
    bool _init = false;
    std::vector<std::shared_ptr<UICharacterInfo_Level_ListItem::Info>> _infos;
};
