/*
 * Defines the chosen-box call and writes its slot_index through the record's member declaration.
 */
#include "net/Packet_BingoSelectUser.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_BingoSelectUser::Request_BingoSelectUser);

GC_DEFINE_PACKET(BingoSelectUser, Post, "/bingo/select-user");

} // namespace Network
