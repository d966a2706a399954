#pragma once
// The templates of the heroine collection.

/// Registers the collection window "UI/UICollection" (tabs, the album with its sort button,
/// faction check list, rows of five slots and the heroine reveal, and the photo book tab),
/// the detail "UI/UICollection_CharacterInfo" with its cel animation player, and the detail's
/// tab contents "UI/SubUI/UICollection_CharacterInfo_TapWindow01" and "…02".
void RegisterCollectionTemplates();
