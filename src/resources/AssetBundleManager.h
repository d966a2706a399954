#pragma once
// The cache of open asset bundles, and typed, folder and asynchronous loads from them.

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <type_traits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "resources/BundleAsset.h"
#include "core/Data_Asset.h"

namespace engine
{
class AssetBundle;
namespace skeleton
{
class SkeletonData;
}
} // namespace engine

/// A load started by `AssetBundleManager::LoadAsync`: the bundle's bytes were read when it
/// started, and they are decoded on a worker thread. Poll it from the main thread.
template <class T>
class AssetLoadRequest
{
public:
    AssetLoadRequest(std::string name, std::future<std::shared_ptr<const T>> pending)
        : _name(std::move(name)), _pending(std::move(pending))
    {
    }

    const std::string& Name() const { return _name; }
    /// True once the decode has finished (successfully or not).
    bool isDone()
    {
        if (_pending.valid() && _pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            _asset = _pending.get();
        return !_pending.valid();
    }
    /// The decoded asset once done; null before that and when nothing could be decoded.
    const std::shared_ptr<const T>& asset() const { return _asset; }

private:
    std::string _name;
    std::future<std::shared_ptr<const T>> _pending;
    std::shared_ptr<const T> _asset;
};

/// Opens downloaded bundles on first use and keeps them open by name until they are
/// unloaded or the game resets, so each bundle file is opened at most once per run. A
/// bundle's file is the data folder + its name, nothing added. Nothing opens before `Init`
/// hands over the content list. Closing a bundle keeps what was loaded from it: assets own
/// their data. Main thread only (async loads decode on worker threads, their bytes are read
/// on the main thread).
///
/// Misses never raise errors: a load gives none and reports to the resource-not-found log
/// channel.
class AssetBundleManager
{
public:
    /// How a quiet lookup ended, for callers that report misses under their own labels.
    enum class Lookup
    {
        Found,
        Refused,       ///< the bundle name is not a plain file name: nothing was opened
        NoBundle,      ///< before Init, or the bundle file cannot be opened
        NoAsset,       ///< the bundle is open and holds no such asset
    };

    /// Opens a bundle file; null when it cannot. Replaceable so that tests count the opens.
    using Opener = std::function<std::shared_ptr<engine::AssetBundle>(const std::filesystem::path& file)>;

    static AssetBundleManager& Instance();

    void Init(std::vector<Data_Asset> assetDatas);
    bool IsInit() const { return _init; }
    const std::vector<Data_Asset>& AssetDatas() const { return _assetDatas; }

    /// None before Init; the cached bundle if open; otherwise opens the file. A failed open
    /// reports "LoadAssetBundle:" + name + "/" + path and is not remembered, so the next call
    /// tries again. A name with "/", "\\" or "..", or an absolute one, is refused with the
    /// same report and opens nothing: names arrive from a downloaded list.
    std::shared_ptr<engine::AssetBundle> LoadAssetBundle(std::string_view bundleName);
    void PreloadAssetBundle(std::string_view bundleName);
    /// Opens the bundle of every `Bundle` entry of the content list, in list order; one that
    /// cannot be opened is reported and skipped.
    void LoadAllAssetBundle();
    /// Closes the bundle if it is open; assets loaded from it stay valid.
    void UnloadAssetBunlde(std::string_view bundleName);
    /// Closes every open bundle; `_init` and the entries stay.
    void UnloadAllAssetBunles();
    bool IsOpen(std::string_view bundleName) const;

    /// The asset of that name as text; a missing bundle or asset reports
    /// bundle + "->" + resource.
    std::shared_ptr<const TextAsset> Load(std::string_view bundleName, std::string_view resourceName);
    /// As Load, for an asset of kind T: TextAsset, Sprite, SpriteAtlas,
    /// engine::skeleton::SkeletonData, engine::audio::AudioClip, Font or ObjectAsset.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view bundleName, std::string_view resourceName);
    /// Every asset of kind T whose path holds "/" + resourceName + "/" (a folder of that name
    /// at any depth), in the bundle's order; empty when the bundle is missing.
    template <class T>
    std::vector<std::shared_ptr<const T>> LoadAll(std::string_view bundleName, std::string_view resourceName);
    /// Starts an asynchronous load; null when the bundle is missing (nothing starts). A
    /// request for an asset the bundle lacks completes with no asset.
    template <class T>
    std::shared_ptr<AssetLoadRequest<T>> LoadAsync(std::string_view bundleName, std::string_view resourceName);
    /// As LoadAsync<TextAsset>.
    std::shared_ptr<AssetLoadRequest<TextAsset>> LoadAsync(std::string_view bundleName, std::string_view resourceName)
    {
        return LoadAsync<TextAsset>(bundleName, resourceName);
    }

    /// The quiet form of Load<T> for the resource loader, which reports under its own labels.
    /// Only the bundle's own open failure is reported here.
    template <class T>
    std::shared_ptr<const T> Find(std::string_view bundleName, std::string_view resourceName, Lookup* how = nullptr);

    /// The folder the downloaded content lives in: "content" inside the engine's persistent
    /// data path, apart from the client's own files there.
    static constexpr const char* ContentFolderName = "content";

    /// The folder of the downloaded content; empty (the default) means `ContentFolderName`
    /// inside the engine's persistent data path. Changing it closes the bundles opened from
    /// the old folder.
    void SetDataFolder(std::filesystem::path folder);
    std::filesystem::path DataFolder() const;
    /// `ContentFolderName` inside the engine's persistent data path (empty while that is),
    /// where the downloads land and the cut-in clips are played from.
    static std::filesystem::path ContentFolder();
    void SetOpener(Opener opener);
    /// Puts an already open bundle into the cache under `bundleName` (the in-memory bundles
    /// that stand in for downloads); null closes that name.
    void Adopt(std::string bundleName, std::shared_ptr<engine::AssetBundle> bundle);
    /// Forgets the entries, `_init` and every bundle (the start of a test).
    void Reset();

    /// Whether a bundle name may be opened: a plain file name, not "." or "..".
    static bool IsSafeBundleName(std::string_view bundleName);

    /// The kind of asset a typed load asks for; each kind reads its own file forms.
    enum class Kind : int
    {
        Text,
        Sprite,
        SpriteAtlas,
        SkeletonData,
        AudioClip,
        Font,
        Object,
    };

private:
    struct OpenBundle;

    AssetBundleManager();

    OpenBundle* Open(std::string_view bundleName, Lookup* how);
    std::optional<std::string> Resolve(OpenBundle& open, Kind kind, std::string_view resourceName);
    std::shared_ptr<const void> LoadKind(OpenBundle& open, Kind kind, std::string_view resourceName);
    std::shared_ptr<const void> FindKind(std::string_view bundleName, Kind kind, std::string_view resourceName,
                                         Lookup* how);
    std::vector<std::shared_ptr<const void>> LoadAllKind(std::string_view bundleName, Kind kind,
                                                         std::string_view resourceName);
    std::shared_ptr<const void> LoadReported(std::string_view bundleName, Kind kind, std::string_view resourceName);
    /// Reads the asset's bytes now and gives the decode step to run on a worker; false (and
    /// nothing to run) when the bundle cannot be opened.
    bool StartKind(std::string_view bundleName, Kind kind, std::string_view resourceName,
                   std::function<std::shared_ptr<const void>()>& decode);

    template <class T>
    static constexpr Kind KindOf()
    {
        if constexpr (std::is_same_v<T, TextAsset>)
            return Kind::Text;
        else if constexpr (std::is_same_v<T, Sprite>)
            return Kind::Sprite;
        else if constexpr (std::is_same_v<T, SpriteAtlas>)
            return Kind::SpriteAtlas;
        else if constexpr (std::is_same_v<T, engine::skeleton::SkeletonData>)
            return Kind::SkeletonData;
        else if constexpr (std::is_same_v<T, engine::audio::AudioClip>)
            return Kind::AudioClip;
        else if constexpr (std::is_same_v<T, Font>)
            return Kind::Font;
        else
        {
            static_assert(std::is_same_v<T, ObjectAsset>, "not an asset kind of the bundles");
            return Kind::Object;
        }
    }

    std::unordered_map<std::string, std::unique_ptr<OpenBundle>> _bundles;
    std::vector<Data_Asset> _assetDatas;
    bool _init = false;
    std::filesystem::path _dataFolder;
    Opener _opener;
};

template <class T>
std::shared_ptr<const T> AssetBundleManager::Load(std::string_view bundleName, std::string_view resourceName)
{
    return std::static_pointer_cast<const T>(LoadReported(bundleName, KindOf<T>(), resourceName));
}

template <class T>
std::shared_ptr<const T> AssetBundleManager::Find(std::string_view bundleName, std::string_view resourceName,
                                                  Lookup* how)
{
    return std::static_pointer_cast<const T>(FindKind(bundleName, KindOf<T>(), resourceName, how));
}

template <class T>
std::vector<std::shared_ptr<const T>> AssetBundleManager::LoadAll(std::string_view bundleName,
                                                                  std::string_view resourceName)
{
    std::vector<std::shared_ptr<const T>> assets;
    for (auto& asset : LoadAllKind(bundleName, KindOf<T>(), resourceName))
        assets.push_back(std::static_pointer_cast<const T>(std::move(asset)));
    return assets;
}

template <class T>
std::shared_ptr<AssetLoadRequest<T>> AssetBundleManager::LoadAsync(std::string_view bundleName,
                                                                   std::string_view resourceName)
{
    std::function<std::shared_ptr<const void>()> decode;
    if (!StartKind(bundleName, KindOf<T>(), resourceName, decode))
        return nullptr;
    auto pending = std::async(std::launch::async, [decode = std::move(decode)] {
        return std::static_pointer_cast<const T>(decode());
    });
    return std::make_shared<AssetLoadRequest<T>>(std::string(resourceName), std::move(pending));
}
