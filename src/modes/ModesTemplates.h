#pragma once
// The templates of the adventure modes' screens.

/// Registers the photo book page "UI/SubUI/UIPhotoBook", which the collection screen puts
/// into its second window, the world map "UI/UIWorld" and the daily dungeon.
void RegisterModesTemplates();
