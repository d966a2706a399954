// A unit's skill-sound text as a downloaded bundle could hold it: every row kept is 11 fields
// of the expected kinds with a resource name free of a ".".

#include "FuzzSupport.h"
#include "battle/view/sound/BattleCharacterSoundController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    for (const Data_SkillSound& row : BattleCharacterSoundController::ParseSkillSounds(std::string(fuzz::Text(data, size))))
        if (!row.WellFormed || row.Resource.find('.') != std::string::npos)
            fuzz::Fail();
    return 0;
}
