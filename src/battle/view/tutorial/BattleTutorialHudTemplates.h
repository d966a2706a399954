#pragma once
// The templates of the tutorial's battle HUD pieces and of the abnormal-state popup.

/// Registers the one-time tooltip, the tutorial end and tutorial play buttons (drawn over the
/// battle HUD and the result screen) and the popup "UIAbnormal state", with placeholder art.
class BattleTutorialHudTemplates
{
public:
    static constexpr const char* TooltipTemplate = "UI/InGame/UIBattleTooltip";
    static constexpr const char* TutorialEndTemplate = "UI/InGame/UIBattle_Button_TutorialEnd";
    static constexpr const char* TutorialPlayTemplate = "UI/InGame/UIBattle_Button_TutorialPlay";
    /// The popup's template, as the window stack names it ("UI/" + its window name).
    static constexpr const char* AbnormalStateTemplate = "UI/UIAbnormal state";
    static constexpr int AbnormalStateSlotCount = 4;

    static void Register();
};
