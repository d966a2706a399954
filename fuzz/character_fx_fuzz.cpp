// An effect timing file as a downloaded data bundle could hold it: read under one figure
// name, written back, and the written text read again, which must keep every row.

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "battle/view/fx/DataManager_CharacterFx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    DataManager_CharacterFx& store = DataManager_CharacterFx::Instance();
    store.Clear();
    store.Load("fuzz", fuzz::Text(data, size));
    const std::string written = store.GetSaveText("fuzz");
    for (const auto& name : store.GetCharacterNameList())
        if (store.GetFxCount(name) < 0)
            fuzz::Fail();
    const int32_t rows = store.GetFxCount("fuzz");
    store.Reload("fuzz", written);
    if (store.GetFxCount("fuzz") != rows)
        fuzz::Fail();
    store.Clear();
    return 0;
}
