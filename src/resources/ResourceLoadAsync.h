#pragma once
// Asynchronous loads of the two large heroine illustrations.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "resources/AssetBundleManager.h"
#include "core/Singleton.h"
#include "engine/Payload.h"
#include "engine/Routine.h"

/// Starts asynchronous loads and hands each result to its callback. A request is polled
/// once a frame by a routine of this component, so the callback runs on the main thread, at
/// most once, and never in the frame of the call. Where the bundle cannot be opened nothing
/// starts and the callback is never called; a request that produced nothing logs
/// "Load:" + name instead. Holds no state of its own.
class ResourceLoadAsync : public Singleton<ResourceLoadAsync>
{
public:
    /// Receives the loaded asset: a `Sprite` or an `ObjectAsset` (`asset.As<Sprite>()`).
    using OnLoadedDelegate = std::function<void(const engine::Payload& asset)>;

    /// The animated illustration object ("illustration_move_ally_" + key (+ "_" + skin key)
    /// + "_normal") of the key's bundle; nothing for an empty key. Unlike the synchronous
    /// lookup there is no NPC fallback.
    void LoadCharacterSpineIllustImage(std::string_view resourceKey, int32_t skin, OnLoadedDelegate onLoadedDelegate);
    /// The sprite named exactly as the full illustration (not the "_body" sprite of its
    /// atlas) from the key's bundle; nothing for an empty key.
    void LoadCharacterFullIllustImage(std::string_view resourceKey, int32_t skin, OnLoadedDelegate onLoadedDelegate);

    /// The waiting routine for a bundle request.
    template <class T>
    void Load(std::string resourceName, std::shared_ptr<AssetLoadRequest<T>> imageAsync,
              OnLoadedDelegate onLoadedDelegate)
    {
        if (!imageAsync)
            return;
        // The routine itself is not a template: one body serves every asset kind.
        StartRoutine(Wait(
            std::move(resourceName), [imageAsync] { return imageAsync->isDone(); },
            [imageAsync] { return imageAsync->asset() ? engine::Payload(imageAsync->asset()) : engine::Payload(); },
            std::move(onLoadedDelegate)));
    }
    /// The waiting routine for a built-in sprite ("UIResource/..." and the like), read and
    /// decoded on a worker thread.
    void Load(std::string resourceName, OnLoadedDelegate onLoadedDelegate);

private:
    static engine::Routine Wait(std::string resourceName, std::function<bool()> isDone,
                                std::function<engine::Payload()> result, OnLoadedDelegate onLoadedDelegate);
};
