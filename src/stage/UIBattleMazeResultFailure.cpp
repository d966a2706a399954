/*
 * Copies the user's maze when the result comes in and fills the slots from that copy once the
 * reply arrives.
 */
#include "stage/UIBattleMazeResultFailure.h"

#include "model/Data_Maze.h"
#include "model/Data_User.h"
#include "records/Msg_BattleResultInfo.h"
#include "ui/kit/Helpers.h"

void UIBattleMazeResultFailure::OnResult(const Msg_BattleMazeResultInfo& info)
{
    if (info.UserData && info.UserData->MazeData())
        _originMazeData = info.UserData->MazeData()->Copy();
}

void UIBattleMazeResultFailure::OnReply(const Network::Packet_Base& /*reply*/)
{
    // Without a copy the page still opens, with its slots unfilled.
    if (_originMazeData)
        FillCharacters(*_originMazeData, true);
    kit::Show(LoseText, true);
    kit::Show(Window, true);
}
