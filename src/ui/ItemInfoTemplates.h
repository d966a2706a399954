#pragma once
// The templates of the item information popup and the bag.

/// Registers the popup window "UI/UIItemInfo", the bag screen "UI/UIBag" (four tabs, the
/// seven-column grid and the detail panel with its two place lists) and their entries
/// "UI/CommonUI/UICommonItemNaviationItem" and "UI/CommonUI/UIBag_List_ItemSlot". Their
/// reward cells are the common widget "UI/CommonUI/UICommonRewardSlot".
void RegisterItemInfoTemplates();
