#pragma once
// The templates of the adventure modes' screens.

/// Registers the photo book page "UI/SubUI/UIPhotoBook", which the collection screen puts
/// into its second window, and the world map "UI/UIWorld".
void RegisterModesTemplates();
