// A text table as a downloaded bundle could hold it: parsed, then every key looked up with
// its nested texts, markup and an argument, and the markup converted on the raw text alone.
// One lookup is bounded in work and length however the texts refer to each other.

#include <map>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "resources/ResourceLoad.h"
#include "game/TextManager.h"
#include "engine/testing/MemoryAssetBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    const std::string_view text = fuzz::Text(data, size);
    static TextManager* texts = [] {
        auto* manager = new TextManager();
        manager->ChangeLanguage(TextManager::Language::KO, false);
        return manager;
    }();

    if (TextManager::ConvertMarkup(text).size() > text.size() * 64 + 64)
        fuzz::Fail();

    ResourceLoad::SetDataBundle(std::make_shared<engine::testing::MemoryAssetBundle>(
        std::map<std::string, std::string, std::less<>>{{"String_KO", std::string(text)}}));
    texts->Init_AssetBundle();
    int lookups = 0;
    for (const auto& [key, value] : TextManager::ParseTable(text))
    {
        if (++lookups > 16)
            break;
        // The work of one lookup is bounded; with markup and an argument a text can grow
        // past the expansion limit by its tags only.
        if (texts->GetText(key).size() > TextManager::MaxTextLength)
            fuzz::Fail();
        if (texts->GetText(key + "%" + value.substr(0, 16)).size() > TextManager::MaxTextLength)
            fuzz::Fail();
    }
    return 0;
}
