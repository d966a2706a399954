#pragma once
// Loaded sprites on UI images.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Sprite;

namespace engine::ui
{
class Image;
}

namespace ui_sprite
{

/// Puts a loaded sprite on an image: a built-in sprite by its resource path, a bundle sprite
/// by its name, its picture kept in the engine's image store so that the backends draw it
/// (they draw a name they cannot find as a labelled placeholder). Null
/// clears the image's sprite. Returns whether there was a sprite.
bool Apply(engine::ui::Image& image, const std::shared_ptr<const Sprite>& sprite);
/// Sizes the image's rectangle to the sprite's pixel size.
void SetNativeSize(engine::ui::Image& image, const Sprite& sprite);

/// Entry `index` of a template's sprite array. Past the end it is the last entry, with one
/// warning line naming `what` and `owner`; null for an empty array or a negative index.
const std::string* EntryOrLast(const std::vector<std::string>& sprites, int index, std::string_view what,
                               std::string_view owner);

} // namespace ui_sprite
