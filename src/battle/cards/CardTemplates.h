#pragma once
// The card widget's template, registered with one explicit call at start-up.

/// The template name of the skill card widget the hands and slot bars instantiate.
inline constexpr const char* SkillCardTemplate = "UI/InGame/UISkillCard";

/// The template name of the player's action slot bar.
inline constexpr const char* PlayerSlotBarTemplate = "UI/InGame/UIBattleCardSlotController_Valkyrie";

/// The template name of the PvP opponent's action slot bar: the player's bar laid out alike.
inline constexpr const char* EnemySlotBarTemplate = "UI/InGame/UIBattleCardSlotController_Enemy";

/// The monsters' bar, its per-monster card group and one shown card (face or back).
inline constexpr const char* MonsterSlotBarTemplate = "UI/InGame/UIBattleCardSlotController_Monster";
inline constexpr const char* MonsterSlotGroupTemplate = "UI/InGame/UIBattleCardSlotGroup_Monster";
inline constexpr const char* MonsterSlotTemplate = "UI/InGame/UIBattleCardSlot_Monster";

/// Registers the skill card template: a 90 × 120 card with its art, the face frames of ranks
/// 1 to 3 and of an awakening card, the back frames (ranks 1 to 3, then awakening), the
/// attribution mark, the disabled overlay and the effect anchor. Frames and backs are
/// built-in sprites under "Sprites/"; a missing one is drawn as a labelled placeholder.
/// Registers the player's slot bar too: eight slots (card, move and blank marks over a slot
/// frame) in a window with its reset button, hints, input cover and the ready and play poses;
/// the PvP opponent's bar alike; the monsters' bar with its card groups, each laying out its
/// shown cards in a row, a shown card being a back sprite or a display-only card face.
void RegisterCardTemplates();
