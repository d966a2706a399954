#pragma once
// The templates of the bingo panel.

/// Registers the panel "UI/SubUI/EventUI/UIEventPanel_Bingo" (board, boxes, buttons, all-open
/// overlay), its three effects under "UI/SubUI/EventUI/UIEventPanel_Bingo_Effect_", the reward
/// popup "UI/UIEventPanel_event_Bingo_popup_ZR" and its box reward entry
/// "UI/CommonUI/UIEventPanel_Bingo_Popup_Basic_Item".
void RegisterBingoTemplates();
