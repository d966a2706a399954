// The cut-in seen list as the settings store could hold it: read, written back and read
// again, which must give the same list.

#include "FuzzSupport.h"
#include "battle/view/cutin/CelAniSkipManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    const CelAniSkipManager::OnceInfo info = CelAniSkipManager::ParseOnceInfo(std::string(fuzz::Text(data, size)));
    if (CelAniSkipManager::ParseOnceInfo(CelAniSkipManager::ToJson(info)).IDs != info.IDs)
        fuzz::Fail();
    return 0;
}
