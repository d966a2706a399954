#pragma once
// A request for a web image.

#include <cstdint>
#include <functional>
#include <string>

/// A request for a web image (Request_Web_Image). Travels as a std::shared_ptr<Msg_WebImage>.
struct Msg_WebImage
{
    std::string URL;
    /// Receives the loaded texture, as the resource name the UI's raw images take; may be
    /// empty.
    std::function<void(std::string texture)> CallBack;
};
