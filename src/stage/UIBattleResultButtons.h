#pragma once
// The buttons of the stage and maze result screens; the battle scene answers what they post.

#include "ui/UIButtonBase.h"

/// Closes the screen and the sweep window behind it.
class UIBattle_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Leaves the battle for the lobby.
class UIBattle_Button_GotoLobby : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Turns the victory screen to its second page.
class UIBattle_Button_Next : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Locks the input and starts the next stage.
class UIBattle_Button_NextStage : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Plays the stage again.
class UIBattle_Button_Restart : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Turns the maze victory screen to its second page.
class UIBattleMazeResult_Button_Next : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Leaves the maze battle.
class UIBattleMazeResult_Button_Exit : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
