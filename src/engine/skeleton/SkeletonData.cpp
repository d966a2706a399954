#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine::skeleton
{

namespace
{

using Json = nlohmann::json;

// Reads the data's pieces, taking a default for anything of the wrong shape and noting
// that something was wrong, so that the file gets one error line however much is broken.
struct Reader
{
    bool malformed = false;

    float Float(const Json& j, const char* key, float fallback)
    {
        auto it = j.find(key);
        if (it == j.end())
            return fallback;
        // A number a float cannot hold is as wrong as one of the wrong type.
        const double value = it->is_number() ? it->get<double>() : std::nan("");
        if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max())
        {
            malformed = true;
            return fallback;
        }
        return static_cast<float>(value);
    }

    bool Bool(const Json& j, const char* key, bool fallback)
    {
        auto it = j.find(key);
        if (it == j.end())
            return fallback;
        if (!it->is_boolean())
        {
            malformed = true;
            return fallback;
        }
        return it->get<bool>();
    }

    std::string String(const Json& j, const char* key)
    {
        auto it = j.find(key);
        if (it == j.end())
            return {};
        if (!it->is_string())
        {
            malformed = true;
            return {};
        }
        return it->get<std::string>();
    }

    // The array under `key` (empty when missing or not an array).
    const Json& Array(const Json& j, const char* key)
    {
        static const Json empty = Json::array();
        auto it = j.find(key);
        if (it == j.end())
            return empty;
        if (!it->is_array())
        {
            malformed = true;
            return empty;
        }
        return *it;
    }
};

// Per engine, like the resource folder the data is read from.
struct DataCache
{
    std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> byPath;
};

std::unordered_map<std::string, std::shared_ptr<const SkeletonData>>& Cache()
{
    return Engine::CurrentLocal<DataCache>().byPath;
}

std::string StemOf(std::string_view path)
{
    const size_t slash = path.find_last_of("/\\");
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = file.rfind('.');
    if (dot != std::string_view::npos && dot > 0)
        file = file.substr(0, dot);
    return std::string(file);
}

} // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view path)
{
    auto& cache = Cache();
    const std::string key(path);
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text)
        return nullptr;
    auto data = Parse(StemOf(path), *text);
    if (data)
        cache.emplace(key, data);
    return data;
}

void SkeletonData::ClearCache() { Cache().clear(); }

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view name, std::string_view json)
{
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object())
    {
        Log::Error("Skeleton data " + std::string(name) + ": not a JSON object");
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    data->_name = std::string(name);
    Reader r;
    bool tooShort = false;

    data->_bounds = Rect{-0.5f, 0.0f, 1.0f, 1.0f};
    if (auto it = root.find("bounds"); it != root.end())
    {
        if (it->is_object())
            data->_bounds = Rect{r.Float(*it, "x", -0.5f), r.Float(*it, "y", 0.0f), std::max(0.0f, r.Float(*it, "width", 1.0f)),
                                 std::max(0.0f, r.Float(*it, "height", 1.0f))};
        else
            r.malformed = true;
    }

    for (const Json& b : r.Array(root, "bones"))
    {
        if (!b.is_object())
        {
            r.malformed = true;
            continue;
        }
        BoneData bone;
        bone.name = r.String(b, "name");
        if (bone.name.empty() || data->_boneIndex.count(bone.name) != 0)
        {
            r.malformed = true;
            continue;
        }
        const std::string parent = r.String(b, "parent");
        if (!parent.empty())
        {
            bone.parent = data->FindBoneIndex(parent);
            // A parent must come first; a bone that names an unknown one hangs at the root.
            if (bone.parent < 0)
                r.malformed = true;
        }
        bone.x = r.Float(b, "x", 0.0f);
        bone.y = r.Float(b, "y", 0.0f);
        bone.rotation = r.Float(b, "rotation", 0.0f);
        bone.scaleX = r.Float(b, "scaleX", 1.0f);
        bone.scaleY = r.Float(b, "scaleY", 1.0f);
        data->_boneIndex.emplace(bone.name, data->_bones.size());
        data->_bones.push_back(std::move(bone));
    }

    for (const Json& s : r.Array(root, "slots"))
    {
        if (!s.is_object())
        {
            r.malformed = true;
            continue;
        }
        SlotData slot;
        slot.name = r.String(s, "name");
        const int bone = data->FindBoneIndex(r.String(s, "bone"));
        if (slot.name.empty() || bone < 0)
        {
            r.malformed = true;
            continue;
        }
        slot.bone = bone;
        slot.attachment = r.String(s, "attachment");
        data->_slotIndex.emplace(slot.name, data->_slots.size()); // the first of a name is found
        data->_slots.push_back(std::move(slot));
    }

    for (const Json& s : r.Array(root, "skins"))
    {
        if (!s.is_object() || r.String(s, "name").empty())
        {
            r.malformed = true;
            continue;
        }
        Skin skin(r.String(s, "name"));
        if (auto it = s.find("attachments"); it != s.end())
        {
            if (!it->is_object())
                r.malformed = true;
            else
                for (auto& [slot, attachment] : it->items())
                {
                    if (attachment.is_string())
                        skin.SetAttachment(slot, attachment.get<std::string>());
                    else
                        r.malformed = true;
                }
        }
        data->_skinIndex.emplace(skin.Name(), data->_skins.size());
        data->_skins.push_back(std::move(skin));
    }

    for (const Json& a : r.Array(root, "animations"))
    {
        if (!a.is_object())
        {
            r.malformed = true;
            continue;
        }
        AnimationData anim;
        anim.name = r.String(a, "name");
        if (anim.name.empty() || data->_animationIndex.count(anim.name) != 0)
        {
            r.malformed = true;
            continue;
        }
        anim.duration = std::max(0.0f, r.Float(a, "duration", 0.0f));
        if (anim.duration > 0.0f && anim.duration < AnimationData::MinDuration)
        {
            tooShort = true;
            anim.duration = 0.0f;
        }
        anim.loop = r.Bool(a, "loop", false);
        for (const Json& e : r.Array(a, "events"))
        {
            if (!e.is_object() || r.String(e, "name").empty())
            {
                r.malformed = true;
                continue;
            }
            anim.events.push_back(EventData{r.String(e, "name"), std::clamp(r.Float(e, "time", 0.0f), 0.0f, anim.duration)});
        }
        std::stable_sort(anim.events.begin(), anim.events.end(),
                         [](const EventData& x, const EventData& y) { return x.time < y.time; });
        data->_animationIndex.emplace(anim.name, data->_animations.size());
        data->_animations.push_back(std::move(anim));
    }

    if (tooShort)
        Log::Error("Skeleton data " + data->_name + ": animation durations below one frame (1/60 s) were read as 0");
    if (r.malformed)
        Log::Error("Skeleton data " + data->_name + ": malformed entries were skipped or defaulted");
    return data;
}

int SkeletonData::Find(const NameIndex& index, std::string_view name)
{
    auto it = index.find(name);
    return it == index.end() ? -1 : static_cast<int>(it->second);
}

const AnimationData* SkeletonData::FindAnimation(std::string_view name) const
{
    const int i = Find(_animationIndex, name);
    return i < 0 ? nullptr : &_animations[static_cast<size_t>(i)];
}

const Skin* SkeletonData::FindSkin(std::string_view name) const
{
    const int i = Find(_skinIndex, name);
    return i < 0 ? nullptr : &_skins[static_cast<size_t>(i)];
}

int SkeletonData::FindBoneIndex(std::string_view name) const { return Find(_boneIndex, name); }

int SkeletonData::FindSlotIndex(std::string_view name) const { return Find(_slotIndex, name); }

} // namespace engine::skeleton
