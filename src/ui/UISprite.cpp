/*
 * Puts loaded sprites on UI images, sizes the images to them and picks entries from sprite lists,
 * with a fallback for what is absent.
 */
#include "ui/UISprite.h"

#include "resources/BundleAsset.h"
#include "engine/ImageStore.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ui_sprite
{

bool Apply(engine::ui::Image& image, const std::shared_ptr<const Sprite>& sprite)
{
    if (!sprite)
    {
        image.SetSprite({});
        return false;
    }
    // An empty resource path marks a bundle sprite. Its bytes are copied into the store only when
    // no picture has its name yet, so the first picture under a name stays.
    if (sprite->resourcePath.empty())
    {
        // A bundle's sprite: its picture goes where the drawing backends find it by name.
        if (!sprite->png.empty() && !engine::ImageStore::Find(sprite->name))
            engine::ImageStore::Put(sprite->name, std::make_shared<const std::vector<uint8_t>>(sprite->png));
        image.SetSprite(sprite->name);
        return true;
    }
    image.SetSprite(sprite->resourcePath);
    return true;
}

void SetNativeSize(engine::ui::Image& image, const Sprite& sprite)
{
    engine::ui::RectTransform& rt = image.RectTransform();
    // Sets the resulting size whatever the anchors are, one unit per pixel.
    rt.SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, static_cast<float>(sprite.width));
    rt.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, static_cast<float>(sprite.height));
}

// With three sprites, index 5 gives the third and a warning, and -1 gives null. The result points
// into sprites and is valid only while that list is unchanged.
const std::string* EntryOrLast(const std::vector<std::string>& sprites, int index, std::string_view what,
                               std::string_view owner)
{
    if (index < 0 || sprites.empty())
    {
        engine::Log::Warning(std::string(owner) + ": no " + std::string(what) + " sprite for entry " +
                             std::to_string(index));
        return nullptr;
    }
    if (static_cast<size_t>(index) >= sprites.size())
    {
        engine::Log::Warning(std::string(owner) + ": no " + std::string(what) + " sprite for entry " +
                             std::to_string(index) + "; showing the last of " + std::to_string(sprites.size()));
        return &sprites.back();
    }
    return &sprites[static_cast<size_t>(index)];
}

} // namespace ui_sprite
