#pragma once
// The guild screens' templates.

/// Registers "UI/UIGuild", "UI/UIGuild_Create", "UI/UIGuild_Info",
/// "UI/UIGuild_Popup_MessageChange" and the search row "UI/CommonUI/UIGuild_List_ItemSearch".
void RegisterGuildTemplates();
