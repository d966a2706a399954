#pragma once
// The background images of every stage layer, read from the background list.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/Record.h"

// clang-format off
#define GC_MEMBERS_Data_BackgroundResource_LayerInfo(X) \
    X(std::string, StageName, "") \
    X(std::string, LayerName, "") \
    X(std::vector<std::string>, ResourceList, {})

#define GC_MEMBERS_Data_BackgroundResource(X) \
    X(std::vector<LayerInfo>, ResourceList, {})
// clang-format on

/// The pool of background images per stage background and layer. The background list is a
/// JSON text that the JSON reader maps by these member names; a battle scene picks one image
/// per layer at random.
struct Data_BackgroundResource
{
    /// The images of one layer of one stage background.
    struct LayerInfo
    {
        GC_RECORD(LayerInfo, GC_MEMBERS_Data_BackgroundResource_LayerInfo);
    };

    GC_RECORD(Data_BackgroundResource, GC_MEMBERS_Data_BackgroundResource);

    /// Adds an image to the layer (exact names), creating the layer on first use.
    void Add(std::string stageName, std::string layerName, std::string resourceName);
    /// One image of the layer, picked uniformly at random; none when the layer is unknown or,
    /// with one error line, holds no image.
    std::optional<std::string> GetRandomResourceName(std::string_view stageName, std::string_view layerName) const;
};
