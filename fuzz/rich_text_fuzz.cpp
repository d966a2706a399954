// Rich-text markup of the game's own texts: parsed into runs; the runs hold no more text
// than the markup, and stripping the tags gives the runs' text.

#include <string>

#include "FuzzSupport.h"
#include "engine/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    const std::string_view markup = fuzz::Text(data, size);
    const auto runs = engine::ui::RichText::Parse(markup);
    std::string joined;
    for (const auto& run : runs)
    {
        if (run.text.empty())
            fuzz::Fail();
        joined += run.text;
    }
    if (joined.size() > markup.size() || engine::ui::RichText::StripTags(markup) != joined)
        fuzz::Fail();
    return 0;
}
