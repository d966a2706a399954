#include "ui/kit/Helpers.h"

#include "engine/ui/Image.h"

#include "core/LogManager.h"
#include "game/TextManager.h"
#include "ui/UISprite.h"

namespace kit
{

std::string Text(std::string_view key) { return TextManager::Instance().GetText(key); }

void LogUnfilled(std::string_view key, const char* what)
{
    LogManager::LogError("text " + std::string(key) + ": " + what);
}

std::string FillPlaces(std::string text, const std::vector<std::string>& values)
{
    for (size_t i = 0; i < values.size(); ++i)
    {
        const std::string place = "{" + std::to_string(i) + "}";
        for (size_t at = text.find(place); at != std::string::npos; at = text.find(place, at + values[i].size()))
            text.replace(at, place.size(), values[i]);
    }
    return text;
}

void SetSpriteEntry(const engine::Ref<engine::ui::Image>& image, const std::vector<std::string>& sprites, int index,
                    std::string_view what, std::string_view owner)
{
    if (engine::ui::Image* target = image.Get())
        if (const std::string* sprite = ui_sprite::EntryOrLast(sprites, index, what, owner))
            target->SetSprite(*sprite);
}

} // namespace kit
