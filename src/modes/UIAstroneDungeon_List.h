#pragma once
// The stage ladder of one daily dungeon.

#include <memory>
#include <optional>
#include <vector>

#include "modes/AstroneDungeonRules.h"
#include "modes/UIAstroneDungeon_List_Item.h"
#include "ui/UIListVertical.h"

/// Lists a dungeon's Astron stages and selects the one to play next; returning to the same
/// dungeon only scrolls back to the remembered stage.
class UIAstroneDungeon_List : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 202.0f;
    static constexpr float SlotStart_Y = -66.7f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 110.8f;
    static constexpr int ListLine = 1;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

    /// Shows dungeon `tab`: the same dungeon again, unless `force`, only scrolls to the
    /// remembered stage; otherwise the list is rebuilt and its stage selected at once (an
    /// empty dungeon sends the selection without a row). Before the player model arrives the
    /// build waits for it.
    void SetTab(TapAstrone tab, bool force);
    /// Refills the list from `list` at the same layout.
    void CreateSlots(std::vector<std::shared_ptr<UIAstroneDungeon_List_Item::Info>> list);

    TapAstrone CurTap() const { return _curTap; }
    int CurItemIndex() const { return _curItemIndex; }
    const std::vector<std::shared_ptr<UIAstroneDungeon_List_Item::Info>>& ListInfo() const { return _listInfo; }

protected:
    void AddMessageListener() override;

private:
    void Fill();

    std::vector<std::shared_ptr<UIAstroneDungeon_List_Item::Info>> _listInfo;
    TapAstrone _curTap = TapAstrone::None;
    int _curItemIndex = 0;
    std::optional<TapAstrone> _pendingTab;
};
