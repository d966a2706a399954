/*
 * Defines the chat request; its text creates the first argument slot.
 */
#include "net/GuildPacket_Chat.h"

namespace Network
{

GC_DEFINE_GUILD_PACKET(Chat, "guild/chat", 0);

} // namespace Network
