#pragma once
// The callback types of the two model queries, named once: the bus answers a query only when
// the asker's callback has exactly the type its keeper invokes, so every asker and keeper
// spells them through these names.

#include <functional>
#include <memory>

class Data_GuildRaid;
class Data_User;

namespace ModelQueries
{

/// The payload of Get_Info_UserData, answered by the user-state controller with its model.
using UserDataCallback = std::function<void(std::shared_ptr<Data_User>)>;
/// The payload of Get_GuildRiad_Data, answered by the lobby socket's keeper of the raid.
using GuildRaidCallback = std::function<void(std::shared_ptr<Data_GuildRaid>)>;

} // namespace ModelQueries
