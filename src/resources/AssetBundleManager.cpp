/*
 * Opens asset bundles by name and turns their files into shared, typed assets. Loads go through
 * Open, which returns a bundle already in `_bundles` or, after Init, checks the name and asks the
 * opener for the file under DataFolder. Resolve then maps the requested name to a listed path, and
 * LoadKind reads, decodes and caches the asset within its bundle. StartKind splits that work: it
 * reads the bytes at once and leaves the decode to a closure. The maps have no lock, so calls on
 * the manager belong on one thread.
 */
#include "resources/AssetBundleManager.h"

#include <nlohmann/json.hpp>

#include <array>
#include <system_error>

#include "core/LogManager.h"
#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/skeleton/SkeletonData.h"

namespace
{

using Kind = AssetBundleManager::Kind;
// `byKind` is indexed by the kind's number, so a kind numbered 7 or higher needs this raised, or
// the index runs past the array.
constexpr size_t KindCount = 7;

// Changes A to Z only and leaves other bytes alone, so the result is always as long as the input;
// the index code relies on that when it cuts off extensions.
std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The file name's extension, lower case, with its dot; empty when there is none.
std::string Extension(std::string_view path)
{
    const size_t slash = path.rfind('/');
    const size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    const size_t dot = path.rfind('.');
    // The dot must come after the file name's first character: "a.b/c" has its dot in the folder
    // and "ui/.png" starts with it, so both have no extension.
    if (dot == std::string_view::npos || dot <= start)
        return {};
    return LowerAscii(path.substr(dot));
}

// The file name without folder and last extension, in its original case: "ui/Icon.PNG" gives
// "Icon", "a.b.png" gives "a.b", and ".png" stays whole.
std::string_view Stem(std::string_view path)
{
    const size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
}

// The typed kind a file serves besides text, from its extension.
std::optional<Kind> KindOfFile(std::string_view path)
{
    const std::string extension = Extension(path);
    if (extension == ".png")
        return Kind::Sprite;
    if (extension == ".spriteatlas")
        return Kind::SpriteAtlas;
    if (extension == ".json")
        return Kind::SkeletonData;
    if (extension == ".wav" || extension == ".ogg")
        return Kind::AudioClip;
    if (extension == ".ttf" || extension == ".ttc" || extension == ".otf")
        return Kind::Font;
    if (extension == ".object")
        return Kind::Object;
    return std::nullopt;
}

std::shared_ptr<engine::AssetBundle> OpenFile(const std::filesystem::path& file)
{
    std::error_code error;
    // With the error code passed in, a failing file system query reads as "not there" instead of
    // throwing.
    if (!std::filesystem::exists(file, error))
        return nullptr;
    return engine::AssetBundle::LoadFromFile(file);
}

// Turns one file's bytes into an asset of its kind; safe on any thread (it touches no
// bundle). Null when the bytes are not an asset of that kind.
std::shared_ptr<const void> Decode(Kind kind, std::string name, std::vector<uint8_t> bytes)
{
    // Text accepts whatever bytes it gets; the other kinds depend on their parser or wrapper. Name
    // and bytes are taken by value so that the asset can own them without a copy.
    switch (kind)
    {
    case Kind::Text:
        return std::make_shared<const TextAsset>(TextAsset{std::move(name), std::string(bytes.begin(), bytes.end())});
    case Kind::Sprite:
        return Sprite::FromPng(std::move(name), std::move(bytes));
    case Kind::SkeletonData:
        return engine::skeleton::SkeletonData::Parse(
            name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    case Kind::AudioClip:
        return std::static_pointer_cast<const engine::audio::AudioClip>(
            std::make_shared<const BundleAudioClip>(std::move(name), std::move(bytes)));
    case Kind::Font:
        return std::make_shared<const Font>(Font{std::move(name), {}, std::move(bytes)});
    case Kind::Object:
        return ObjectAsset::Parse(
            name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    case Kind::SpriteAtlas:
        break; // reads its sprites from the bundle: see LoadKind
    }
    return nullptr;
}

} // namespace

// An open bundle with its typed name index, built once from its listing, and the assets
// already loaded from it (so two loads of one asset share the object).
struct AssetBundleManager::OpenBundle
{
    std::shared_ptr<engine::AssetBundle> bundle;
    std::array<std::unordered_map<std::string, std::string>, KindCount> byKind; // lower name -> path
    std::vector<std::string> paths;
    std::unordered_map<std::string, std::shared_ptr<const void>> loaded; // kind + path -> asset

    explicit OpenBundle(std::shared_ptr<engine::AssetBundle> b) : bundle(std::move(b))
    {
        paths = bundle->GetAllAssetNames();
        for (const std::string& path : paths)
        {
            const std::string lower = LowerAscii(path);
            // "UI/Icon.PNG" becomes "ui/icon.png", and dropping the 4 characters of ".png" leaves
            // "ui/icon".
            const std::string withoutExtension = lower.substr(0, lower.size() - Extension(path).size());
            auto add = [&](Kind kind) {
                auto& index = byKind[static_cast<size_t>(kind)];
                // The first path keeps a name; a full path wins over a stem as the bundle's own
                // lookup does, so the stem goes in last and never replaces a path.
                index.emplace(lower, path);
                index.emplace(withoutExtension, path);
            };
            // Every file is indexed as text besides its typed kind, so one .json answers both as
            // Text and as SkeletonData.
            add(Kind::Text);
            if (auto kind = KindOfFile(path))
                add(*kind);
        }
        // A second pass, so that names from the first are all in place. With "ui/icon.png" listed
        // before "icon.png", the name "icon" still means the latter, because the first pass stored
        // it as that path without extension.
        for (const std::string& path : paths)
        {
            const std::string stem = LowerAscii(Stem(path));
            byKind[static_cast<size_t>(Kind::Text)].emplace(stem, path);
            if (auto kind = KindOfFile(path))
                byKind[static_cast<size_t>(*kind)].emplace(stem, path);
        }
    }
};

AssetBundleManager& AssetBundleManager::Instance()
{
    static AssetBundleManager instance;
    return instance;
}

AssetBundleManager::AssetBundleManager() : _opener(&OpenFile) {}

// Open opens nothing new before this has run. Calling it again replaces the list but leaves open
// bundles as they are.
void AssetBundleManager::Init(std::vector<Data_Asset> assetDatas)
{
    _assetDatas = std::move(assetDatas);
    _init = true;
}

// Accepts a single name without folders, since Open appends it to DataFolder. "ui/common", "a..b"
// and "C:ui" are all refused; two dots are refused anywhere in the name, not just as a whole
// component.
bool AssetBundleManager::IsSafeBundleName(std::string_view bundleName)
{
    if (bundleName.empty() || bundleName == "." || bundleName == "..")
        return false;
    if (bundleName.find_first_of("/\\") != std::string_view::npos || bundleName.find("..") != std::string_view::npos)
        return false;
    if (bundleName.find('\0') != std::string_view::npos)
        return false;
    // A drive letter ("C:") would make the name absolute on systems that have them.
    return !(bundleName.size() >= 2 && bundleName[1] == ':');
}

// A folder given to SetDataFolder takes precedence; an empty one means the default content folder.
std::filesystem::path AssetBundleManager::DataFolder() const
{
    return _dataFolder.empty() ? ContentFolder() : _dataFolder;
}

std::filesystem::path AssetBundleManager::ContentFolder()
{
    // The downloaded content keeps a folder of its own, apart from the client's own files.
    const std::filesystem::path& data = engine::Application::PersistentDataPath();
    // An empty base stays empty: joining it would give a relative path that depends on the working
    // directory.
    return data.empty() ? data : data / ContentFolderName;
}

// Returns a pointer owned by `_bundles`, valid until that bundle is unloaded or replaced; opening
// others does not move it, as each sits behind its own unique_ptr. `how` may be null; otherwise
// every way out sets it.
AssetBundleManager::OpenBundle* AssetBundleManager::Open(std::string_view bundleName, Lookup* how)
{
    auto set = [how](Lookup value) {
        if (how != nullptr)
            *how = value;
    };
    // Comes before the Init and name checks, so an adopted bundle is found without Init and under
    // any name.
    if (auto it = _bundles.find(std::string(bundleName)); it != _bundles.end())
    {
        set(Lookup::Found);
        return it->second.get();
    }
    if (!_init)
    {
        set(Lookup::NoBundle);
        return nullptr;
    }
    // Built ahead of the name check only because the log line shows it; nothing is opened with it
    // until the name has passed.
    const std::string path = (DataFolder() / std::string(bundleName)).string();
    if (!IsSafeBundleName(bundleName))
    {
        LogManager::Log_ResourceNotFound("LoadAssetBundle:" + std::string(bundleName) + "/" + path);
        set(Lookup::Refused);
        return nullptr;
    }
    std::shared_ptr<engine::AssetBundle> bundle = _opener ? _opener(path) : nullptr;
    // A failure is not remembered, so the next request for this name tries the opener again.
    if (!bundle)
    {
        LogManager::Log_ResourceNotFound("LoadAssetBundle:" + std::string(bundleName) + "/" + path);
        set(Lookup::NoBundle);
        return nullptr;
    }
    set(Lookup::Found);
    auto [it, added] = _bundles.emplace(std::string(bundleName), std::make_unique<OpenBundle>(std::move(bundle)));
    return it->second.get();
}

// The caller shares ownership, so the bundle it holds outlives an unload here, while a later load
// opens a new one.
std::shared_ptr<engine::AssetBundle> AssetBundleManager::LoadAssetBundle(std::string_view bundleName)
{
    OpenBundle* open = Open(bundleName, nullptr);
    return open == nullptr ? nullptr : open->bundle;
}

void AssetBundleManager::PreloadAssetBundle(std::string_view bundleName)
{
    LoadAssetBundle(bundleName);
}

void AssetBundleManager::LoadAllAssetBundle()
{
    // Copied: opening a bundle must not depend on the list staying unchanged.
    const std::vector<Data_Asset> entries = _assetDatas;
    // Entries of other types are passed over, and a bundle that fails to open is logged without
    // stopping the rest.
    for (const Data_Asset& entry : entries)
        if (entry.AssetType == Data_Asset::Type_Asset::Bundle)
            LoadAssetBundle(entry.BundleName);
}

void AssetBundleManager::UnloadAssetBunlde(std::string_view bundleName)
{
    // Drops the name index and the cached assets with the bundle. Assets already handed out live
    // on with their holders, but the next load makes new objects.
    if (auto it = _bundles.find(std::string(bundleName)); it != _bundles.end())
        _bundles.erase(it);
}

void AssetBundleManager::UnloadAllAssetBunles()
{
    _bundles.clear();
}

bool AssetBundleManager::IsOpen(std::string_view bundleName) const
{
    return _bundles.find(std::string(bundleName)) != _bundles.end();
}

// Takes a full path, a path without extension or a bare stem, in any ASCII case, and returns the
// path as the bundle lists it: "UI/Icon" finds "ui/icon.png".
std::optional<std::string> AssetBundleManager::Resolve(OpenBundle& open, Kind kind, std::string_view resourceName)
{
    const auto& index = open.byKind[static_cast<size_t>(kind)];
    if (auto it = index.find(LowerAscii(resourceName)); it != index.end())
        return it->second;
    // A bundle that lists nothing (an in-memory stand-in) still answers text by its own lookup.
    if (kind == Kind::Text && open.paths.empty() && open.bundle->Contains(resourceName))
        return std::string(resourceName);
    return std::nullopt;
}

std::shared_ptr<const void> AssetBundleManager::LoadKind(OpenBundle& open, Kind kind, std::string_view resourceName)
{
    std::optional<std::string> path = Resolve(open, kind, resourceName);
    if (!path)
        return nullptr;
    // The kind belongs in the key because the cache holds untyped pointers that are cast back by
    // kind: a .json loaded as text and as a skeleton must be two entries.
    const std::string key = std::to_string(static_cast<int>(kind)) + ":" + *path;
    if (auto it = open.loaded.find(key); it != open.loaded.end())
        return it->second;

    std::shared_ptr<const void> asset;
    const std::string name(Stem(*path));
    if (kind == Kind::SpriteAtlas)
    {
        std::optional<std::string> text = open.bundle->LoadText(*path);
        // Parsing with exceptions off yields a discarded value for malformed text; like a missing
        // text, it is no object, so the atlas comes out null.
        const nlohmann::json list = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        auto sprites = list.is_object() ? list.find("sprites") : list.end();
        if (sprites == list.end() || !sprites->is_array())
            return nullptr;
        auto atlas = std::make_shared<SpriteAtlas>();
        atlas->name = name;
        // Entries that are not strings or do not load as sprites are left out, so an atlas can
        // hold fewer sprites than its list names, even none, and still be returned.
        for (const auto& spriteName : *sprites)
        {
            if (!spriteName.is_string())
                continue;
            // Goes through the same cache, so a sprite loaded directly and the one in the atlas
            // are the same object. The recursion is one level deep, as it asks for a Sprite.
            if (auto sprite = std::static_pointer_cast<const Sprite>(
                    LoadKind(open, Kind::Sprite, spriteName.get_ref<const std::string&>())))
                atlas->sprites.push_back(std::move(sprite));
        }
        asset = std::move(atlas);
    }
    else
    {
        std::optional<std::vector<uint8_t>> bytes = open.bundle->LoadBytes(*path);
        if (!bytes)
        {
            // In-memory stand-ins keep texts only.
            std::optional<std::string> text = kind == Kind::Text ? open.bundle->LoadText(*path) : std::nullopt;
            if (!text)
                return nullptr;
            bytes.emplace(text->begin(), text->end());
        }
        asset = Decode(kind, name, std::move(*bytes));
    }
    // Only successes are cached; a file that failed to decode is read again on the next request.
    if (asset)
        open.loaded.emplace(key, asset);
    return asset;
}

std::shared_ptr<const void> AssetBundleManager::FindKind(std::string_view bundleName, Kind kind,
                                                         std::string_view resourceName, Lookup* how)
{
    OpenBundle* open = Open(bundleName, how);
    if (open == nullptr)
        return nullptr;
    // An empty name still opens the bundle, then counts as a missing asset.
    std::shared_ptr<const void> asset = resourceName.empty() ? nullptr : LoadKind(*open, kind, resourceName);
    // Open left `how` at Found, which spoke for the bundle alone; the missing asset overrides it.
    if (!asset && how != nullptr)
        *how = Lookup::NoAsset;
    return asset;
}

std::shared_ptr<const void> AssetBundleManager::LoadReported(std::string_view bundleName, Kind kind,
                                                             std::string_view resourceName)
{
    Lookup how = Lookup::Found;
    std::shared_ptr<const void> asset = FindKind(bundleName, kind, resourceName, &how);
    // A refused name has been reported once already, and nothing of it was looked at.
    if (!asset && how != Lookup::Refused)
        LogManager::Log_ResourceNotFound(std::string(bundleName) + "->" + std::string(resourceName));
    return asset;
}

std::shared_ptr<const TextAsset> AssetBundleManager::Load(std::string_view bundleName, std::string_view resourceName)
{
    return Load<TextAsset>(bundleName, resourceName);
}

std::vector<std::shared_ptr<const void>> AssetBundleManager::LoadAllKind(std::string_view bundleName, Kind kind,
                                                                         std::string_view resourceName)
{
    std::vector<std::shared_ptr<const void>> assets;
    OpenBundle* open = Open(bundleName, nullptr);
    if (open == nullptr)
        return assets;
    // The slashes on both sides make whole folder names match: "icon" takes "ui/icon/a.png" but
    // not "ui/icons/a.png". The path gets a leading slash too, so a top-level folder matches.
    const std::string folder = "/" + LowerAscii(resourceName) + "/";
    for (const std::string& path : open->paths)
    {
        // Text takes every file in the folder. For other kinds, a file without a typed kind
        // compares unequal and is skipped.
        if (kind != Kind::Text && KindOfFile(path) != kind)
            continue;
        if (("/" + LowerAscii(path)).find(folder) == std::string::npos)
            continue;
        if (auto asset = LoadKind(*open, kind, path))
            assets.push_back(std::move(asset));
    }
    return assets;
}

// False means only that the bundle did not open, and `decode` is then untouched. A missing asset
// returns true with a closure that yields null.
bool AssetBundleManager::StartKind(std::string_view bundleName, Kind kind, std::string_view resourceName,
                                   std::function<std::shared_ptr<const void>()>& decode)
{
    OpenBundle* open = Open(bundleName, nullptr);
    if (open == nullptr)
        return false;
    std::optional<std::string> path = Resolve(*open, kind, resourceName);
    const std::string key = path ? std::to_string(static_cast<int>(kind)) + ":" + *path : std::string();
    // Cached assets need no decode, and an atlas must read its sprites from the bundle, so neither
    // can go to a worker; they take the path below.
    if (path && open->loaded.count(key) == 0 && kind != Kind::SpriteAtlas)
    {
        // The bundle is read here, on the main thread; only the decode moves to the worker.
        std::optional<std::vector<uint8_t>> bytes = open->bundle->LoadBytes(*path);
        if (bytes)
        {
            // The closure owns its name and bytes and refers to nothing in the bundle, so an
            // unload meanwhile does not affect it. It moves them out when run, so it is good for
            // one call. Its result is not entered in `loaded` here.
            decode = [kind, name = std::string(Stem(*path)), bytes = std::move(*bytes)]() mutable {
                return Decode(kind, std::move(name), std::move(bytes));
            };
            return true;
        }
    }
    // Also reached when the bundle gave no bytes; LoadKind then tries its text fallback. The work
    // is done now, and the closure merely returns the result.
    std::shared_ptr<const void> ready = path ? LoadKind(*open, kind, *path) : nullptr;
    decode = [ready] { return ready; };
    return true;
}

void AssetBundleManager::SetDataFolder(std::filesystem::path folder)
{
    // Open bundles came from the old folder and would go on answering for their names, so a real
    // change closes them all, adopted ones included.
    if (folder != _dataFolder)
        _bundles.clear();
    _dataFolder = std::move(folder);
}

void AssetBundleManager::SetOpener(Opener opener)
{
    // An empty opener restores the default one. Bundles already open stay open, so a new opener
    // applies only to names not yet in `_bundles`.
    _opener = opener ? std::move(opener) : Opener(&OpenFile);
}

// Puts in a bundle made elsewhere, past Init, name check and opener. A null bundle removes the
// name instead.
void AssetBundleManager::Adopt(std::string bundleName, std::shared_ptr<engine::AssetBundle> bundle)
{
    if (!bundle)
    {
        _bundles.erase(bundleName);
        return;
    }
    // Replacing a bundle builds a fresh index and drops the assets cached from the old one.
    _bundles.insert_or_assign(std::move(bundleName), std::make_unique<OpenBundle>(std::move(bundle)));
}

// Returns to the freshly constructed state, so Init is needed again before Open can open a bundle.
void AssetBundleManager::Reset()
{
    _bundles.clear();
    _assetDatas.clear();
    _init = false;
    _dataFolder.clear();
    _opener = &OpenFile;
}
