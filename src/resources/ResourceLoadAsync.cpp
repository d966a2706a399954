/*
 * Turns a request into a callback in two steps: a public call derives the asset's name and obtains
 * a request that finishes later, then the header's template Load starts Wait over it as a routine.
 * Bundle assets come from AssetBundleManager, built-in sprites from a std::async task wrapped in
 * the same request type, so Wait treats both alike. Delivery needs frames to keep running after
 * the call.
 */
#include "resources/ResourceLoadAsync.h"

#include "resources/ResourceLoad.h"
#include "core/LogManager.h"

void ResourceLoadAsync::LoadCharacterSpineIllustImage(std::string_view resourceKey, int32_t skin,
                                                      OnLoadedDelegate onLoadedDelegate)
{
    if (resourceKey.empty())
        return;
    std::string name = ResourceLoad::GetValkyrie_SpineIllustName(resourceKey, skin);
    // The request is made in its own statement, before name is moved away below; as arguments of
    // one call the two would have no fixed order.
    auto request = AssetBundleManager::Instance().LoadAsync<ObjectAsset>(resourceKey, name);
    Load<ObjectAsset>(std::move(name), std::move(request), std::move(onLoadedDelegate));
}

void ResourceLoadAsync::LoadCharacterFullIllustImage(std::string_view resourceKey, int32_t skin,
                                                     OnLoadedDelegate onLoadedDelegate)
{
    if (resourceKey.empty())
        return;
    std::string name = ResourceLoad::GetValkyrie_FullIllustImageName(resourceKey, skin);
    auto request = AssetBundleManager::Instance().LoadAsync<Sprite>(resourceKey, name);
    Load<Sprite>(std::move(name), std::move(request), std::move(onLoadedDelegate));
}

void ResourceLoadAsync::Load(std::string resourceName, OnLoadedDelegate onLoadedDelegate)
{
    if (resourceName.empty())
        return;
    // The task owns a copy of the name, since resourceName is moved away while it may still be
    // running.
    auto pending = std::async(std::launch::async, [path = resourceName] { return Sprite::FromResource(path); });
    auto request = std::make_shared<AssetLoadRequest<Sprite>>(resourceName, std::move(pending));
    Load<Sprite>(std::move(resourceName), std::move(request), std::move(onLoadedDelegate));
}

engine::Routine ResourceLoadAsync::Wait(std::string resourceName, std::function<bool()> isDone,
                                        std::function<engine::Payload()> result, OnLoadedDelegate onLoadedDelegate)
{
    // The first check is a frame later, so a callback never runs inside the call that asked
    // for it.
    do
        co_await engine::NextFrame();
    while (!isDone());
    engine::Payload asset = result();
    if (asset.IsEmpty())
        LogManager::LogError("Load:" + resourceName);
    else if (onLoadedDelegate)
        onLoadedDelegate(asset);
}
