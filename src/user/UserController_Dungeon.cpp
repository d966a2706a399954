// The maze applier of the user-state controller: the run start hands a prepared copy of the
// maze model to the maze battle; the other replies record the maze state.

#include <memory>

#include "records/Msg_BattleStageReady.h"
#include "analytics/GameAnalyticsManager.h"
#include "model/Data_Maze.h"
#include "model/Data_User.h"
#include "net/Packet_DungeonBuffReset.h"
#include "net/Packet_DungeonComplete.h"
#include "net/Packet_DungeonReset.h"
#include "net/Packet_DungeonRewards.h"
#include "net/Packet_DungeonStart.h"
#include "net/Packet_DungeonTicket.h"
#include "user/PacketReply.h"
#include "user/UserController.h"

namespace
{

using GA = GameAnalyticsManager;
using user_detail::ReplyOf;

// A null on either side makes this a no-op. A reply without a dungeon record leaves the maze state
// as it stands, and a user without a maze model does not get one created here. Callers can
// therefore pass the reply's field on unchecked.
void SetMazeState(Data_User& user, const std::shared_ptr<Network::DungeonInfo>& dungeon)
{
    if (dungeon && user.MazeData())
        user.MazeData()->SetDungeonInfo(*dungeon);
}

} // namespace

// Each case fetches its typed reply through ReplyOf and does nothing when that comes back empty.
// Packet IDs not listed here are ignored.
void UserController::OnPacket_Dungeon(const Network::Packet_Base& packet)
{
    using Network::PacketID;
    Data_User& user = *_userData;
    switch (packet.PacketID)
    {
    case PacketID::DungeonStart:
        // Both a reply and a maze model are required. Without either one, no battle scene is
        // loaded and no start event is reported.
        if (auto reply = ReplyOf<Network::Packet_DungeonStart>(packet); reply && user.MazeData())
        {
            // The battle plays on a copy: a lost or abandoned run leaves the player's maze as
            // the server last reported it.
            auto maze = user.MazeData()->Copy();
            maze->StageReady();
            // The run's token goes on the copy before the copy enters the message, and this case
            // writes nothing to the player's own maze model.
            maze->SetStageToken(reply->dungeon_token);
            auto ready = std::make_shared<Msg_BattleMazeReady>();
            ready->MazeData = maze;
            // Unlike the maze, the user model is handed over without a Copy() call.
            ready->UserData = _userData;
            LoadBattle(ready, SceneName::BattleMazeScene);
            // The level is read from the prepared copy, so it is the value that holds after
            // StageReady() has run.
            GA::Instance().ProgressionEvent_Dungeon(GA::ProgressionStatus::Start, maze->CurrentLevel);
        }
        return;
    case PacketID::DungeonComplete:
        if (auto reply = ReplyOf<Network::Packet_DungeonComplete>(packet))
        {
            SetMazeState(user, reply->dungeon);
            SetReward(*reply);
        }
        return;
    case PacketID::DungeonBuffReset:
        if (auto reply = ReplyOf<Network::Packet_DungeonBuffReset>(packet))
            user.SetDiamond(reply->cash);
        return;
    case PacketID::DungeonTicket:
        if (auto reply = ReplyOf<Network::Packet_DungeonTicket>(packet))
        {
            SetMazeState(user, reply->dungeon);
            // The reply's cash is the new total, not a price to subtract: a cash of 40 means the
            // user now has 40 diamonds.
            user.SetDiamond(reply->cash);
            // Sent last, so a listener that reads the user model finds the new maze state and
            // diamond total together. It goes out even when the reply carried no dungeon record.
            SendMessage(MessageID::Event_InfoUpdate_MazeData, user.MazeData());
        }
        return;
    case PacketID::DungeonReset:
        if (auto reply = ReplyOf<Network::Packet_DungeonReset>(packet))
        {
            SetMazeState(user, reply->dungeon);
            user.SetItems(reply->items, false);
            SendMessage(MessageID::Event_InfoUpdate_MazeData, user.MazeData());
        }
        return;
    case PacketID::DungeonRewards:
        if (auto reply = ReplyOf<Network::Packet_DungeonRewards>(packet))
        {
            SetMazeState(user, reply->dungeon);
            SetReward(*reply);
            SendMessage(MessageID::Event_InfoUpdate_MazeData, user.MazeData());
        }
        return;
    default:
        return;
    }
}
