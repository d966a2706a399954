// The lobby socket's frames as the server sends them: decoded into a frame whose event
// arguments are always a JSON array, whatever the input.

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "platform/SocketIoClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    using Frame = platform::SocketIoClient::Frame;
    const Frame frame = platform::SocketIoClient::DecodeFrame(fuzz::Text(data, size));
    if (frame.kind == Frame::Kind::Event && !nlohmann::json::parse(frame.text, nullptr, false).is_array())
        fuzz::Fail();
    if (frame.kind == Frame::Kind::Ack && !frame.id)
        fuzz::Fail();
    return 0;
}
