#pragma once
// The workshop's screen templates.

/// Registers "UI/UIWorkshop_Main_Reset_new" and its tab contents "UI/SubUI/UIWorkshop_TapWindow01"
/// to "04" (the research content is "02"; the others stay empty for now).
void RegisterWorkshopTemplates();
