#pragma once
// A rank row: its number and the two sides' cells.

#include "engine/Ref.h"
#include "stage/UIBattleStaistics_List_Item.h"
#include "ui/UIListItemBase.h"

/// A rank row: its number and the two sides' cells.
class UIBattleStaistict_List_ItemPare : public UIListItemBase
{
public:
    engine::Ref<engine::ui::Text> Rank;
    engine::Ref<UIBattleStaistics_List_Item> AllyMember, EnermyMember;

    void UpdateInfo() override;
};
