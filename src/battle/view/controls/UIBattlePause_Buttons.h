#pragma once
// The buttons of the pause popup "UIInGamePause".

#include "ui/UIButtonBase.h"

/// Resumes the battle (Hide_Battle_Pause) and closes the popup.
class UIBattlePause_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Leaves the battle (Event_Battle_Click_Exit); an arena battle ends as a loss.
class UIBattlePause_Button_Lobby : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Opens the options popup "UISetting" over the pause popup.
class UIBattlePause_Button_Option : public UIButtonBase
{
public:
    static constexpr const char* OptionPopupName = "UISetting";

protected:
    void OnClickImpl() override;
};

/// Gives up the rest of a 3v3 arena match (Call_PvP3vs3_BattleSkip) on its first click only.
/// Shown exactly when Event_Battle_PvP3vs3Play says that the battle is a 3v3 match.
class UIBattlePause_Button_PvP3vs3Skip : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnFirstClickImpl() override;
};
