// The background list of a downloaded data bundle: read as the battle reads it, then every
// layer it names is drawn from, which must name one of that layer's own pieces.

#include <algorithm>

#include "FuzzSupport.h"
#include "model/Data_BackgroundResource.h"
#include "net/RecordJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    const auto list = Network::ReadRecordText<Data_BackgroundResource>(fuzz::Text(data, size), "BackgroundList");
    if (!list)
        return 0;
    for (const auto& layer : list->ResourceList)
    {
        const auto piece = list->GetRandomResourceName(layer.StageName, layer.LayerName);
        if (!piece)
            continue;
        // The first entry of the pair is the one drawn from.
        const auto first = std::find_if(list->ResourceList.begin(), list->ResourceList.end(), [&](const auto& e) {
            return e.StageName == layer.StageName && e.LayerName == layer.LayerName;
        });
        if (std::find(first->ResourceList.begin(), first->ResourceList.end(), *piece) == first->ResourceList.end())
            fuzz::Fail();
    }
    return 0;
}
