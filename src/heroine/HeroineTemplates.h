#pragma once
// The templates of the heroine growth screens.

/// Registers the info window "UI/UICharacterInfo_01", its stats and level tabs
/// ("UI/SubUI/UICharacterInfo_TapWindow01_01", "UI/SubUI/UICharacterInfo_TapWindow02"), the
/// heroine list "UI/UICharacterManagement", the skin popup "UI/UISkin_Popup", the entries
/// their lists build and the window's level-up and potion effects. The other tabs' templates
/// belong to their own screens; until they are registered those tabs stay empty.
void RegisterHeroineTemplates();

/// Registers the info window's equipment tab ("UI/SubUI/UICharacterInfo_TapWindow04_01");
/// RegisterHeroineTemplates registers it too.
void RegisterEquipmentTemplates();
/// Registers the skill tab "UI/SubUI/UICharacterInfo_TapWindow03_01"; called by
/// RegisterHeroineTemplates.
void RegisterSkillTemplates();
/// Registers the awakening and rebirth tabs, their information popups and result screens;
/// called by RegisterHeroineTemplates.
void RegisterUpgradeTemplates();
/// Registers the enchantment popup "UI/UICharacterInfo_Equipment_Enchant" and its list rows;
/// called by RegisterEquipmentTemplates.
void RegisterEnchantTemplates();

namespace engine
{
class GameObject;
}
/// Adds the enchant names, the lock text and the enchant button to the equipment tab's
/// `window`.
void AddEquipmentTabEnchant(engine::GameObject* window);

