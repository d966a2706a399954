/*
 * Turns skeleton JSON into shared, read-only data and answers lookups and timeline values from it.
 * Load finds the text and caches the result; Parse builds the data in a fixed order, bones, then
 * slots, then animations, because later parts turn names into indices of earlier ones. Broken
 * entries are skipped or defaulted through one Reader, whose flag becomes a single log line, so
 * only text that is not a JSON object yields null. Skeletons then sample the timelines with
 * ValueAt and AttachmentAt, which count on the key order made here.
 */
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

    // A missing key is normal and gives the fallback silently; only a value that is present but
    // unusable marks the data. For example, 1e39 is a finite double but beyond a float's range, so
    // it gives the fallback and sets the flag.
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
        // Nothing is converted: 1 or "true" in the file counts as malformed.
        if (!it->is_boolean())
        {
            malformed = true;
            return fallback;
        }
        return it->get<bool>();
    }

    // Missing, mistyped and empty strings all come back empty, so callers test required names with
    // empty() alone.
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
        // Static, because the method returns a reference that callers loop over after it has
        // returned.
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

// A key [time, values...] of `count` values; false (and malformed) for any other shape.
bool ReadKey(Reader& r, const Json& key, size_t count, float* values)
{
    // The time takes the first place, so `values` needs room for count + 1 floats: [0.5, 90] with
    // a count of 1 fills two. After a false return the contents may be partly written and must not
    // be used.
    if (!key.is_array() || key.size() != count + 1)
    {
        r.malformed = true;
        return false;
    }
    for (size_t i = 0; i <= count; ++i)
    {
        const double v = key[i].is_number() ? key[i].get<double>() : std::nan("");
        values[i] = static_cast<float>(v);
        if (!std::isfinite(v) || std::abs(v) > std::numeric_limits<float>::max())
        {
            r.malformed = true;
            return false;
        }
    }
    return true;
}

// ValueAt and AttachmentAt search in time order, which the file need not follow. The sort is
// stable so that keys of equal time keep their file order: after an earlier key, values 10 and 20
// both at 0.5 rise to 10 and jump to 20 at 0.5.
template <typename Timeline>
void SortKeys(Timeline& timeline)
{
    std::stable_sort(timeline.keys.begin(), timeline.keys.end(),
                     [](const auto& x, const auto& y) { return x.time < y.time; });
}

// The bone and slot timelines of one animation; timelines of unknown bones or slots, and
// keys of the wrong shape, are skipped.
void ReadTimelines(Reader& r, const Json& a, const SkeletonData& data, AnimationData& anim)
{
    if (auto bones = a.find("bones"); bones != a.end())
    {
        if (!bones->is_object())
            r.malformed = true;
        else
            for (auto& [boneName, properties] : bones->items())
            {
                // Names become indices here, so the data's bones and slots must have been read
                // before any animation.
                const int bone = data.FindBoneIndex(boneName);
                if (bone < 0 || !properties.is_object())
                {
                    r.malformed = true;
                    continue;
                }
                constexpr std::pair<const char*, BoneTimeline::Property> Kinds[] = {
                    {"rotate", BoneTimeline::Property::Rotate},
                    {"translate", BoneTimeline::Property::Translate},
                    {"scale", BoneTimeline::Property::Scale}};
                for (const auto& [key, property] : Kinds)
                {
                    // A rotation key is [time, angle], the others [time, x, y]; for a rotation the
                    // second value is stored as 0.
                    const size_t count = property == BoneTimeline::Property::Rotate ? 1 : 2;
                    BoneTimeline timeline{bone, property, {}};
                    for (const Json& k : r.Array(properties, key))
                    {
                        float v[3] = {};
                        if (ReadKey(r, k, count, v))
                            timeline.keys.push_back({v[0], v[1], count == 2 ? v[2] : 0.0f});
                    }
                    // A property without a usable key gets no timeline, so the bone keeps its
                    // setup value or that of an earlier track.
                    if (timeline.keys.empty())
                        continue;
                    SortKeys(timeline);
                    anim.bones.push_back(std::move(timeline));
                }
            }
    }
    if (auto slots = a.find("attachments"); slots != a.end())
    {
        if (!slots->is_object())
            r.malformed = true;
        else
            for (auto& [slotName, keys] : slots->items())
            {
                const int slot = data.FindSlotIndex(slotName);
                if (slot < 0 || !keys.is_array())
                {
                    r.malformed = true;
                    continue;
                }
                AttachmentTimeline timeline{slot, {}};
                for (const Json& k : keys)
                {
                    if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_string() ||
                        !std::isfinite(k[0].get<double>()))
                    {
                        r.malformed = true;
                        continue;
                    }
                    timeline.keys.push_back({static_cast<float>(k[0].get<double>()), k[1].get<std::string>()});
                }
                // An empty timeline would make AttachmentAt return an empty name and hide the
                // slot, where no timeline leaves the skin's attachment showing.
                if (timeline.keys.empty())
                    continue;
                SortKeys(timeline);
                anim.attachments.push_back(std::move(timeline));
            }
    }
}

// Per engine, like the resource folder the data is read from.
struct DataCache
{
    std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> byPath;
};

std::unordered_map<std::string, std::shared_ptr<const SkeletonData>>& Cache()
{
    return Engine::CurrentLocal<DataCache>().byPath;
}

// The last extension and any folders go: "a/b.c.json" gives "b.c". A name whose only dot comes
// first, such as ".json", is kept whole.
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

// The path as written is the key, so two spellings of one file are loaded and cached separately.
// Failures are not cached: a later call reads the file again.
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

// Figures that hold the data keep it alive through their shared pointers; only later loads read
// the files again.
void SkeletonData::ClearCache() { Cache().clear(); }

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view name, std::string_view json)
{
    // With exceptions turned off, a syntax error gives a discarded value, which the next test
    // catches.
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

    // Used whole when the file has no bounds: a unit square centred on x = 0 and standing on y =
    // 0. Given bounds fall back field by field, and a negative size becomes 0.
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
        // Refusing a second bone of the same name keeps each name tied to one bone, so parents,
        // slots and timelines cannot mean two.
        if (bone.name.empty() || data->_boneIndex.count(bone.name) != 0)
        {
            r.malformed = true;
            continue;
        }
        const std::string parent = r.String(b, "parent");
        if (!parent.empty())
        {
            // Only bones already stored can be found, so a parent's index is below the bone's own,
            // and a bone naming itself gets -1. Skeleton's constructor depends on this order when
            // it links bones to parents.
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
        // The size before the push is the index the bone is about to get; the name must be read
        // before the bone is moved away.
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
        // Unlike a bone with an unknown parent, a slot without a known bone is dropped. A missing
        // "bone" lands here too, since an empty name is never indexed.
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
                    // Slot names are not checked against the slots: skins are asked by slot name,
                    // so an entry for an unknown slot is simply not looked up.
                    if (attachment.is_string())
                        skin.SetAttachment(slot, attachment.get<std::string>());
                    else
                        r.malformed = true;
                }
        }
        // A second skin of the same name stays in the list, but a lookup by name finds the first.
        data->_skinIndex.emplace(skin.Name(), data->_skins.size());
        data->_skins.push_back(std::move(skin));
    }

    if (auto it = root.find("attachments"); it != root.end())
    {
        if (!it->is_object())
            r.malformed = true;
        else
            for (auto& [attachmentName, a] : it->items())
            {
                if (!a.is_object() || r.String(a, "image").empty())
                {
                    r.malformed = true;
                    continue;
                }
                data->_attachments[attachmentName] = AttachmentData{r.String(a, "image"),
                                                          r.Float(a, "x", 0.0f),
                                                          r.Float(a, "y", 0.0f),
                                                          r.Float(a, "rotation", 0.0f),
                                                          std::max(0.0f, r.Float(a, "width", 0.0f)),
                                                          std::max(0.0f, r.Float(a, "height", 0.0f))};
            }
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
        // Of two animations with one name the first is kept and the second skipped as malformed.
        if (anim.name.empty() || data->_animationIndex.count(anim.name) != 0)
        {
            r.malformed = true;
            continue;
        }
        anim.duration = std::max(0.0f, r.Float(a, "duration", 0.0f));
        // A length of exactly 0 is accepted without a message, while 0.01 s, shorter than a frame,
        // is read as 0 and reported. This has to come before the events, whose times are limited
        // to the final duration.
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
            // In an animation of 0.5 s, an event at 0.7 moves to 0.5, so that it still lies within
            // the playing time. The duration is never negative here, as clamp needs its lower
            // limit not to exceed the upper.
            anim.events.push_back(EventData{r.String(e, "name"), std::clamp(r.Float(e, "time", 0.0f), 0.0f, anim.duration)});
        }
        // Stable, so events at the same time keep the order of the file.
        std::stable_sort(anim.events.begin(), anim.events.end(),
                         [](const EventData& x, const EventData& y) { return x.time < y.time; });
        ReadTimelines(r, a, *data, anim);
        // The index stores positions in the animation's timeline list, so it is built once that
        // list is complete.
        anim.IndexBoneTimelines(data->_bones.size());
        data->_animationIndex.emplace(anim.name, data->_animations.size());
        data->_animations.push_back(std::move(anim));
    }

    if (tooShort)
        Log::Error("Skeleton data " + data->_name + ": animation durations below one frame (1/60 s) were read as 0");
    if (r.malformed)
        Log::Error("Skeleton data " + data->_name + ": malformed entries were skipped or defaulted");
    return data;
}

// Gives -1 for an unknown name, which callers must test before using the result as an index.
int SkeletonData::Find(const NameIndex& index, std::string_view name)
{
    auto it = index.find(name);
    return it == index.end() ? -1 : static_cast<int>(it->second);
}

// Groups timelines by bone with a counting sort, so that one bone's can be reached without
// scanning them all. Bone b's entries in boneOrder run from boneStart[b] up to, but not including,
// boneStart[b + 1]. For 3 bones and timelines of bones 2, 0, 2 the counts 0, 1, 0, 2 add up to
// starts 0, 1, 1, 3, and boneOrder becomes 1, 0, 2.
void AnimationData::IndexBoneTimelines(size_t boneCount)
{
    boneStart.assign(boneCount + 1, 0);
    for (const BoneTimeline& timeline : bones)
        if (timeline.bone >= 0 && static_cast<size_t>(timeline.bone) < boneCount)
            ++boneStart[static_cast<size_t>(timeline.bone) + 1];
    for (size_t b = 0; b < boneCount; ++b)
        boneStart[b + 1] += boneStart[b];
    boneOrder.assign(boneStart[boneCount], 0);
    // A working copy of the starts, one free position per bone, so that filling boneOrder leaves
    // boneStart unchanged.
    std::vector<uint32_t> next(boneStart.begin(), boneStart.end() - 1);
    // The bounds test must match the one used for counting, or positions would run past a bone's
    // range. Going through in list order keeps each bone's timelines in their original order.
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].bone >= 0 && static_cast<size_t>(bones[i].bone) < boneCount)
            boneOrder[next[static_cast<size_t>(bones[i].bone)]++] = static_cast<uint32_t>(i);
}

BoneTimeline::Key BoneTimeline::ValueAt(float time) const
{
    if (keys.empty())
        return {};
    // Outside the keys nothing is extrapolated: earlier times take the first key's values and
    // later ones the last's.
    if (time <= keys.front().time)
        return keys.front();
    for (size_t i = 1; i < keys.size(); ++i)
        if (time < keys[i].time)
        {
            const Key& p = keys[i - 1];
            const Key& n = keys[i];
            const float span = n.time - p.time;
            const float t = span > 0.0f ? (time - p.time) / span : 1.0f;
            // Values are blended as plain numbers: keys of 0 at 0 s and 90 at 1 s give 22.5 at
            // 0.25 s. Angles do not take the shorter way round, so 350 to 10 turns back through
            // 180.
            return {time, p.a + (n.a - p.a) * t, p.b + (n.b - p.b) * t};
        }
    return keys.back();
}

const std::string& AttachmentTimeline::AttachmentAt(float time) const
{
    // Static, because a reference to it is returned.
    static const std::string none;
    if (keys.empty())
        return none;
    // Attachments switch without blending, and the first key already holds before its time: with
    // "a" at 0.2 and "b" at 0.6, times 0 and 0.5 show "a" and 0.6 shows "b". Of keys with equal
    // times the last one wins.
    const Key* shown = &keys.front();
    for (const Key& k : keys)
        if (k.time <= time)
            shown = &k;
    return shown->attachment;
}

// The pointer leads into this data, so it is valid only while the caller keeps the data alive; the
// same holds for animations and skins found below.
const AttachmentData* SkeletonData::FindAttachment(std::string_view name) const
{
    auto it = _attachments.find(std::string(name));
    return it == _attachments.end() ? nullptr : &it->second;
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
