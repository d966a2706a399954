#pragma once
// The shop's screen templates: the shop window, its goods widget, the goods detail, the
// purchase result, the vault line and the two shortfall popups.

void RegisterShopTemplates();
