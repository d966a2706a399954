#include "ui/kit/Helpers.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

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

void SetOneLine(const engine::Ref<engine::ui::Text>& target, const std::string& text)
{
    engine::ui::Text* label = target.Get();
    if (label == nullptr)
        return;
    label->SetText(text);
    const float width = label->RectTransform().Size().x;
    if (width <= 0.0f || label->PreferredWidth() <= width)
        return;
    std::vector<size_t> starts; // where each character begins
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    // The cut is searched by halves, so a text of any length is measured a few times only;
    // every character is at least a unit wide, so no more than `width` of them fit.
    size_t fits = 0;
    size_t tooMany = std::min(starts.size(), static_cast<size_t>(width) + 1);
    while (tooMany - fits > 1)
    {
        const size_t mid = (fits + tooMany) / 2;
        label->SetText(text.substr(0, starts[mid]) + "…");
        if (label->PreferredWidth() <= width)
            fits = mid;
        else
            tooMany = mid;
    }
    label->SetText(text.substr(0, starts[fits]) + "…");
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

std::string ColorMark(engine::Color tone)
{
    const auto byte = [](float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); };
    if (byte(tone.a) == 255)
        return fmt::format("<color=#{:02X}{:02X}{:02X}>", byte(tone.r), byte(tone.g), byte(tone.b));
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>", byte(tone.r), byte(tone.g), byte(tone.b), byte(tone.a));
}

std::string Tinted(std::string_view text, engine::Color tone)
{
    return ColorMark(tone) + std::string(text) + "</color>";
}

} // namespace kit
