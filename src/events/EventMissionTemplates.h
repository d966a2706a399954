#pragma once
// The templates of the event mission and goal event panels.

/// Registers under "UI/SubUI/EventUI/" the event mission panel "UIEventPanel_PumpkinMission"
/// and the goal event panel "UIEventPanel_MissionWeek_En", and their list items
/// "UI/CommonUI/UIEventPanel_PumpkinMission_List_Item" and
/// "UI/CommonUI/UIEventPanel_Goal_List_ItemMission".
void RegisterEventMissionTemplates();
