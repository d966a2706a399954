#pragma once
// Pictures held in memory by name: the sprites of downloaded bundles, which are not files
// of the resource folder.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// The encoded images (PNG) that the resource loader has handed out under a name, per
/// engine. A drawing backend looks a name up here when the resource folder has no image of
/// that name, so a bundle's sprite draws like a built-in one.
class ImageStore
{
public:
    using Bytes = std::shared_ptr<const std::vector<uint8_t>>;

    /// Keeps `png` under `name` (the latest data of a name wins).
    static void Put(std::string name, Bytes png);
    /// The data under `name`, null when none.
    static Bytes Find(std::string_view name);
    static void Clear();
};

} // namespace engine
