/*
 * Builds the story reward claim, with the chapter id as the last path segment.
 */
#include "net/Packet_UserStories.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// Chapter 12 gives "/user/stories/12"; StoryId keeps the number for code that handles the reply.
Packet_UserStories::Packet_UserStories(int32_t storyId)
    : Packet_Base(PacketID::UserStories, WebRequestMethod::Post, fmt::format("/user/stories/{}", storyId),
                  std::make_shared<Request_UserStories>()),
      StoryId(storyId)
{
}

GC_DEFINE_PACKET_ACCESSORS(UserStories);

} // namespace Network
