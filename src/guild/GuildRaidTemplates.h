#pragma once
// The guild raid screens' templates.

/// Registers the raid lobby "UI/UIGuild_Cooperative", the ready screen "UI/UIGuild_Ready"
/// with its stage row, and the cost popup "UI/UIPop_UseRaidCoin".
void RegisterGuildRaidTemplates();
