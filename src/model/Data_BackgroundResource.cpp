/*
 * Keeps a flat list of layers, searched from the front by stage and layer name, and picks a random
 * image from the first match. Add never leaves a layer empty, but a list read from JSON can hold
 * one, so the pick handles that case.
 */
#include "model/Data_BackgroundResource.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "model/ModelRandom.h"

void Data_BackgroundResource::Add(std::string stageName, std::string layerName, std::string resourceName)
{
    for (auto& layer : ResourceList)
    {
        if (layer.StageName == stageName && layer.LayerName == layerName)
        {
            layer.ResourceList.push_back(std::move(resourceName));
            return;
        }
    }
    LayerInfo layer;
    layer.StageName = std::move(stageName);
    layer.LayerName = std::move(layerName);
    layer.ResourceList.push_back(std::move(resourceName));
    ResourceList.push_back(std::move(layer));
}

std::optional<std::string> Data_BackgroundResource::GetRandomResourceName(std::string_view stageName,
                                                                          std::string_view layerName) const
{
    for (const auto& layer : ResourceList)
    {
        if (layer.StageName != stageName || layer.LayerName != layerName)
            continue;
        const auto count = static_cast<int32_t>(layer.ResourceList.size());
        if (count == 0)
        {
            engine::Log::Error(fmt::format("Background {} layer {} has no image", stageName, layerName));
            return std::nullopt;
        }
        // Answers without drawing a random number, so a layer with one image does not advance the
        // random sequence.
        if (count == 1)
            return layer.ResourceList.front();
        // The upper bound is exclusive: with two images the index is 0 or 1.
        return layer.ResourceList[static_cast<size_t>(ModelRandom::PresentationRange(0, count))];
    }
    return std::nullopt;
}
