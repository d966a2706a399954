// The story files of a downloaded data bundle: the first byte picks the kind (scenario,
// dialogue table, positions), the rest is the file. Each row the readers keep must hold the
// cells its kind promises: a scenario row's tags are named ones, a line has its four names
// and four lines, a position's z parts are 0.

#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "story/StoryManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    if (size == 0)
        return 0;
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    switch (data[0] % 3)
    {
    case 0:
    {
        Conversation_Scenario scenario;
        StoryManager::ReadScenario("fuzz", text, scenario);
        for (const Conversation_Sequence& row : scenario.ListSequence)
            if (EnumToString(row.TargetObjectTag).empty() || EnumToString(row.ProdTag).empty())
                fuzz::Fail();
        break;
    }
    case 1:
        StoryManager::ReadScript("fuzz", text, [](std::shared_ptr<Conversation_Text> line) {
            // "||" became a line break; a cell never holds a tab or a carriage return.
            for (const std::string& cell : line->ListTalk)
                if (cell.find('\t') != std::string::npos || cell.find('\r') != std::string::npos)
                    fuzz::Fail();
            return true;
        });
        break;
    default:
        StoryManager::ReadPositions("fuzz", text, [](std::shared_ptr<Story_Position> position) {
            if (!position || position->Posistion.z != 0.0f || position->Scale.z != 0.0f)
                fuzz::Fail();
            return true;
        });
        break;
    }
    return 0;
}
