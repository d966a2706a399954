/*
 * Keeps shared image data by name in a map local to the current engine, which all three calls work
 * on.
 */
#include "engine/ImageStore.h"

#include <functional>
#include <map>

#include "engine/Engine.h"

namespace engine
{

namespace
{
struct StoredImages
{
    // The transparent comparator lets Find search by string_view without building a string.
    std::map<std::string, ImageStore::Bytes, std::less<>> byName;
};
} // namespace

void ImageStore::Put(std::string name, Bytes png)
{
    if (!png)
        return;
    Engine::CurrentLocal<StoredImages>().byName[std::move(name)] = std::move(png);
}

ImageStore::Bytes ImageStore::Find(std::string_view name)
{
    auto& images = Engine::CurrentLocal<StoredImages>().byName;
    auto it = images.find(name);
    return it == images.end() ? nullptr : it->second;
}

void ImageStore::Clear() { Engine::CurrentLocal<StoredImages>().byName.clear(); }

} // namespace engine
