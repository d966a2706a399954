#pragma once
// The kinds of asset the resource loader hands out: texts, sprites, sprite atlases, sounds,
// fonts and objects. Each is a shared, read-only object that owns its data, so an asset
// stays valid after the bundle it came from is closed.
//
// File forms inside a bundle (the content build writes them):
//   text            any file; its bytes as stored (the table files are still enciphered)
//   sprite          "<name>.png"
//   sprite atlas    "<name>.spriteatlas": {"sprites": ["<sprite>", ...]}, each sprite a
//                   "<sprite>.png" of the same bundle
//   skeleton data   "<name>.json" in the skeleton data format (engine/skeleton/SkeletonData.h)
//   audio clip      "<name>.wav" or "<name>.ogg"
//   font            "<name>.ttf", "<name>.ttc" or "<name>.otf"
//   object          "<name>.object": {"template": "<registered template>",
//                                     "parameters": {"<key>": "<text>", ...}}
// A bundle may hold assets of different kinds under one name (a full illustration's atlas
// and its plain sprite); a typed load picks the file of its kind.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine
{
class GameObject;
}

/// A text asset: its name and its content as stored.
struct TextAsset
{
    std::string name;
    std::string text;
};

/// An image: its name, its encoded PNG data and its pixel size (0 x 0 when the header is
/// not a PNG's). `resourcePath` is the built-in resource path for sprites of the built-in
/// folder, empty for bundle sprites.
struct Sprite
{
    std::string name;
    std::vector<uint8_t> png;
    int width = 0;
    int height = 0;
    std::string resourcePath;

    /// A sprite from PNG data; the size is read from the PNG header.
    static std::shared_ptr<const Sprite> FromPng(std::string name, std::vector<uint8_t> png);
    /// The built-in PNG at a resource path ("UIResource/Profile_01_En"), named after its last
    /// segment; null when there is none. Safe on any thread once the resource root is set.
    static std::shared_ptr<const Sprite> FromResource(const std::string& path);
};

/// A set of sprites loaded together (a full illustration with its emotions).
struct SpriteAtlas
{
    std::string name;
    std::vector<std::shared_ptr<const Sprite>> sprites;

    /// The sprite of that exact name (ASCII case ignored), null when the atlas has none.
    std::shared_ptr<const Sprite> GetSprite(std::string_view spriteName) const;
};

/// A sound read from a bundle: the encoded file as stored and its length when the header
/// tells it (PCM WAV); the audio backend decodes it when it is played.
class BundleAudioClip final : public engine::audio::AudioClip
{
public:
    BundleAudioClip(std::string name, std::vector<uint8_t> data);
    const std::vector<uint8_t>& Data() const { return _data; }
    const std::vector<uint8_t>* EncodedData() const override { return &_data; }

private:
    std::vector<uint8_t> _data;
};

/// A font file, by name: from the built-in folder (`file` set) or a bundle (`data` set).
struct Font
{
    std::string name;
    std::string file;
    std::vector<uint8_t> data;
};

/// An object to instantiate: a registered engine template and the parameters the template
/// reads while it builds (a skeleton data name, an effect's length). Bundle objects come from
/// their ".object" files; a built-in object ("UI/" + name, "Backgrounds/" + name) is the
/// registered template of that path with no parameters.
class ObjectAsset
{
public:
    ObjectAsset(std::string name, std::string templateName, std::map<std::string, std::string, std::less<>> parameters);

    /// Reads an ".object" file; null when the text is not an object (no template name).
    static std::shared_ptr<const ObjectAsset> Parse(std::string name, std::string_view json);

    const std::string& Name() const { return _name; }
    const std::string& TemplateName() const { return _templateName; }
    const std::map<std::string, std::string, std::less<>>& Parameters() const { return _parameters; }
    /// A parameter's text; empty when the object has none of that key.
    std::string_view Parameter(std::string_view key) const;

    /// Builds the template under `parent` (null: a root of the active scene); null when the
    /// template is not registered. While the factory runs, `Building()` is this object.
    engine::GameObject* Instantiate(engine::GameObject* parent = nullptr) const;
    /// The object whose template is being built now (main thread), or null: factories read
    /// their parameters from it.
    static const ObjectAsset* Building();

private:
    std::string _name;
    std::string _templateName;
    std::map<std::string, std::string, std::less<>> _parameters;
};
