#pragma once
// The templates of the unit detail screen and its stat breakdown, and the hold controller's
// place in a battle scene.

namespace engine
{
class GameObject;
}
class BattleCharacterInfoBarController;

/// Registers the detail screen "UIBattleDetailInfo_01", the breakdown "UIBattleDetail_popup"
/// and their item templates; builds the press-and-hold controller with its detail cameras
/// (layers 26 and 27) and canvas. The art is placeholder panels; pictures named after the
/// content's icons are drawn as the backend's labelled placeholders when missing.
class BattleDetailTemplates
{
public:
    static constexpr const char* DetailInfoTemplate = "UI/UIBattleDetailInfo_01";
    static constexpr const char* StatPopupTemplate = "UI/UIBattleDetail_popup";
    static constexpr const char* ConditionItemTemplate = "UI/InGame/UIBattleDetailInfo_ConditionListItem";
    static constexpr const char* MonsterSkillItemTemplate = "UI/InGame/UIBattleDetailInfo_MonsterSkillListItem";
    static constexpr const char* ValkyrieSkillItemTemplate = "UI/InGame/UIBattleDetailInfo_ValkyrieSkillListItem";
    /// Sorting order of the detail canvas, above the battle HUD.
    static constexpr int DetailCanvasOrder = 40;

    static void Register();
    /// The hold controller under `view`, reading the bars of `bars`.
    static void Install(engine::GameObject* view, BattleCharacterInfoBarController* bars);
};
