#pragma once
// The buttons of the stage and maze result screens; the battle scene answers what they post.

#include "ui/UIButtonBase.h"
#include "stage/UIBattleMazeResult_Button_Exit.h"
#include "stage/UIBattleMazeResult_Button_Next.h"
#include "stage/UIBattle_Button_Close.h"
#include "stage/UIBattle_Button_GotoLobby.h"
#include "stage/UIBattle_Button_Next.h"
#include "stage/UIBattle_Button_NextStage.h"
#include "stage/UIBattle_Button_Restart.h"
