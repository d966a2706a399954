#pragma once
// The template of the heroine reveal.

/// Registers "UI/CommonUI/UICommonGachaCharacterProduction": for each affiliation 1 to 6 a
/// first-get card and a result card (each an introduction card holding its animation: the
/// first-get clip "Get" of 2 real seconds, the result clip "Result" of 1 second and the
/// transcendence state "fx_ui_uigacharesult_transcendence" of 1.5 seconds whose event
/// "CheckGrade" marks the new grade), two story backgrounds per affiliation, and the skip
/// and skip-owned buttons.
void RegisterGachaProductionTemplates();
