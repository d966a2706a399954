#pragma once
// The mailbox "UIMail": the gifts the server holds, taken one by one or all in one run.

/// Registers "UI/UIMail" and its row "UI/CommonUI/UIMailMessage" (part of
/// RegisterMissionTemplates).
void RegisterMailTemplates();
