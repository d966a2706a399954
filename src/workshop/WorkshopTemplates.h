#pragma once
// The workshop's screen templates.

/// Registers "UI/UIWorkshop_Main_Reset_new" and its tab contents "UI/SubUI/UIWorkshop_TapWindow01"
/// to "04": the grinder "01", the research "02", the heroine reset "03" and transcendence "04".
void RegisterWorkshopTemplates();
