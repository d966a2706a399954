// The stored options record as the settings store could hold it: read, written back and
// read again, which must give the same options.

#include "FuzzSupport.h"
#include "game/Data_Option.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    auto options = Data_Option::FromJson(fuzz::Text(data, size));
    if (!options)
        return 0;
    auto again = Data_Option::FromJson(options->ToJson());
    if (!again || !(*again == *options))
        fuzz::Fail();
    return 0;
}
