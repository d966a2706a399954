// A battle's statistics text as another player's client could have written it: read with its
// bounds, written back and read again, which must give the same text.

#include "FuzzSupport.h"
#include "records/Msg_BattleStaistics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    const auto record = Msg_BattleStaistics::FromJsonText(fuzz::Text(data, size));
    if (!record)
        return 0;
    const std::string text = record->ToJsonText();
    const auto again = Msg_BattleStaistics::FromJsonText(text);
    if (!again || again->ToJsonText() != text)
        fuzz::Fail();
    return 0;
}
