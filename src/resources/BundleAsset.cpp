/*
 * Turns the bytes of asset files into the shared asset objects and builds engine objects from
 * them. Images and sounds are not decoded here: only their headers are read, for size and playing
 * time, and the bytes are kept as they are. Malformed input gives zero sizes, zero length or null
 * instead of an exception. Building an object publishes it in one static slot, which template
 * factories read while they run.
 */
#include "resources/BundleAsset.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>

#include "engine/Resources.h"
#include "engine/Templates.h"

namespace
{

// Used for PNG fields. The four bytes are read unchecked, so the caller tests the size first: 00
// 00 00 40 in hex gives 64.
uint32_t BigEndian32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

uint32_t LittleEndian32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// Passing both end iterators makes texts of different length unequal without reading past the
// shorter one.
bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// The playing time of a PCM WAV file from its "fmt " and "data" chunks; 0 for any other
// file. Chunk sizes come from the file, so every step is bounded by the data.
float WavLength(const std::vector<uint8_t>& data)
{
    if (data.size() < 12 || std::memcmp(data.data(), "RIFF", 4) != 0 || std::memcmp(data.data() + 8, "WAVE", 4) != 0)
        return 0.0f;
    uint32_t byteRate = 0;
    size_t at = 12;
    while (at + 8 <= data.size())
    {
        const uint32_t size = LittleEndian32(&data[at + 4]);
        // The byte rate sits 8 bytes into the chunk's body. A format chunk cut short is skipped,
        // which leaves the rate at 0.
        if (std::memcmp(&data[at], "fmt ", 4) == 0 && size >= 16 && at + 8 + 16 <= data.size())
            byteRate = LittleEndian32(&data[at + 8 + 8]);
        else if (std::memcmp(&data[at], "data", 4) == 0)
        {
            // Cannot underflow, since the loop condition keeps `at + 8` within the data. A chunk
            // declaring 16000 bytes with 8000 present counts as 8000.
            const size_t available = std::min<size_t>(size, data.size() - at - 8);
            return byteRate == 0 ? 0.0f : static_cast<float>(available) / static_cast<float>(byteRate);
        }
        // RIFF pads odd chunks to an even length: a 5-byte body moves the offset by 14.
        const size_t next = at + 8 + size + (size & 1u);
        // The offset must grow on each pass, so the loop ends even if the sum wraps.
        if (next <= at)
            break;
        at = next;
    }
    return 0.0f;
}

// Returns a reference so that `Instantiate` can replace the pointer; it is null while nothing is
// being built.
const ObjectAsset*& BuildingSlot()
{
    static const ObjectAsset* building = nullptr;
    return building;
}

} // namespace

std::shared_ptr<const Sprite> Sprite::FromPng(std::string name, std::vector<uint8_t> png)
{
    auto sprite = std::make_shared<Sprite>();
    static constexpr uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes cover the signature, the chunk's length and type, and the width and height.
    if (png.size() >= 24 && std::equal(std::begin(signature), std::end(signature), png.begin()) &&
        std::memcmp(png.data() + 12, "IHDR", 4) == 0)
    {
        // The fields are unsigned, so values beyond `int` are capped instead of turning negative.
        sprite->width = static_cast<int>(std::min<uint32_t>(BigEndian32(&png[16]), INT32_MAX));
        sprite->height = static_cast<int>(std::min<uint32_t>(BigEndian32(&png[20]), INT32_MAX));
    }
    sprite->name = std::move(name);
    sprite->png = std::move(png);
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::FromResource(const std::string& path)
{
    // The path with ".png" added is tried first, then the path as given.
    std::optional<std::vector<uint8_t>> bytes = engine::Resources::LoadBytes(path + ".png");
    if (!bytes)
        bytes = engine::Resources::LoadBytes(path);
    if (!bytes)
        return nullptr;
    const size_t slash = path.rfind('/');
    // Casting away const is valid because `FromPng` created a non-const object that nobody else
    // holds yet.
    auto sprite = std::const_pointer_cast<Sprite>(
        FromPng(slash == std::string::npos ? path : path.substr(slash + 1), std::move(*bytes)));
    sprite->resourcePath = path;
    return sprite;
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const
{
    for (const auto& sprite : sprites)
        if (EqualsIgnoringCase(sprite->name, spriteName))
            return sprite;
    return nullptr;
}

// The base class is initialised before `_data`, so the length is measured before the bytes are
// moved away.
BundleAudioClip::BundleAudioClip(std::string name, std::vector<uint8_t> data)
    : AudioClip(std::move(name), WavLength(data)), _data(std::move(data))
{
}

ObjectAsset::ObjectAsset(std::string name, std::string templateName,
                         std::map<std::string, std::string, std::less<>> parameters)
    : _name(std::move(name)), _templateName(std::move(templateName)), _parameters(std::move(parameters))
{
}

std::shared_ptr<const ObjectAsset> ObjectAsset::Parse(std::string name, std::string_view json)
{
    // With exceptions switched off, a syntax error gives a discarded value, which fails the object
    // test below.
    const nlohmann::json object = nlohmann::json::parse(json, nullptr, false);
    if (!object.is_object())
        return nullptr;
    auto templateName = object.find("template");
    // The type test must precede `get_ref`, which throws on a value that is not a string.
    if (templateName == object.end() || !templateName->is_string() || templateName->get_ref<const std::string&>().empty())
        return nullptr;
    std::map<std::string, std::string, std::less<>> parameters;
    if (auto found = object.find("parameters"); found != object.end() && found->is_object())
    {
        for (const auto& [key, value] : found->items())
        {
            // Strings are taken directly because `dump` would add quotes; lists, objects and nulls
            // are left out.
            if (value.is_string())
                parameters.emplace(key, value.get<std::string>());
            else if (value.is_number() || value.is_boolean())
                parameters.emplace(key, value.dump());
        }
    }
    return std::make_shared<ObjectAsset>(std::move(name), templateName->get<std::string>(), std::move(parameters));
}

// The view points into this object, so it must not outlive it. A missing key and an empty value
// look the same.
std::string_view ObjectAsset::Parameter(std::string_view key) const
{
    auto it = _parameters.find(key);
    return it == _parameters.end() ? std::string_view{} : std::string_view(it->second);
}

engine::GameObject* ObjectAsset::Instantiate(engine::GameObject* parent) const
{
    if (!engine::Templates::Exists(_templateName))
        return nullptr;
    // Objects may instantiate other objects while they build; the outer one is restored after.
    struct Restore
    {
        // Reads the slot before the assignment below replaces it. If A builds B, the slot goes
        // from null to A, B, A and back to null, even when a factory throws.
        const ObjectAsset* outer = BuildingSlot();
        ~Restore() { BuildingSlot() = outer; }
    } restore;
    BuildingSlot() = this;
    return engine::Templates::Instantiate(_templateName, parent);
}

const ObjectAsset* ObjectAsset::Building()
{
    return BuildingSlot();
}
