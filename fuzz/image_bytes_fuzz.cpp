// Image bytes from a web image download: the header reader takes any bytes and gives a
// size within its bounds or nothing.

#include <span>

#include "FuzzSupport.h"
#include "platform/ImageBytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    auto image = platform::ImageBytes::Read(std::span<const uint8_t>(data, size));
    if (image && (image->width == 0 || image->height == 0 || image->width > platform::ImageBytes::MaxSide ||
                  image->height > platform::ImageBytes::MaxSide))
        fuzz::Fail();
    return 0;
}
