#pragma once
// Skeleton data: the shared, read-only description of one skeletal figure.
//
// Our own JSON format (one file per figure, loaded by resource path):
//   {
//     "bounds": {"x": -0.6, "y": 0, "width": 1.2, "height": 2.0},
//     "bones": [{"name": "root"},
//               {"name": "Fix_Body", "parent": "root", "x": 0, "y": 0.9,
//                "rotation": 0, "scaleX": 1, "scaleY": 1}],
//     "slots": [{"name": "body", "bone": "Fix_Body", "attachment": "body"}],
//     "skins": [{"name": "default", "attachments": {"body": "body"}},
//               {"name": "skin02", "attachments": {"body": "body_skin02"}}],
//     "attachments": {"body": {"image": "Art/Figures/aria/body", "x": 0, "y": 0.2,
//                              "width": 0.5, "height": 0.6, "rotation": 0}},
//     "animations": [{"name": "Idle", "duration": 1.0, "loop": true,
//                     "bones": {"Fix_Body": {"rotate": [[0, 0], [0.5, 4], [1, 0]],
//                                            "translate": [[0, 0, 0], [0.5, 0, 0.02]],
//                                            "scale": [[0, 1, 1]]}},
//                     "attachments": {"face": [[0, "face"], [0.4, "face_blink"]]}},
//                    {"name": "Skill_1", "duration": 1.2,
//                     "events": [{"name": "hit", "time": 0.6}]}]
//   }
// Positions are in the figure's own units (its object's transform places and scales it);
// rotations in degrees. Bones list their parent before themselves; slots are drawn in the
// order they are listed. An attachment is a picture hung on its slot's bone: its centre at
// (x, y) in the bone's space, turned by its rotation, `width` by `height` figure units.
// An attachment name the data does not describe draws nothing; data without any described
// attachment is a figure without art (drawn as a labelled box).
//
// Animations are named spans of time with events, which is what the game code plays and
// listens to, and optional timelines that pose the figure: per bone, keys of a rotation
// added to the setup pose's, of an offset added to its position and of factors of its
// scale, each key [time, values...] in time order, interpolated linearly and held past
// the last key; per slot, keys of the attachment shown from that time on.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/skeleton/Skin.h"

namespace engine::skeleton
{

/// A bone of the setup pose, relative to its parent.
struct BoneData
{
    std::string name;
    int parent = -1; // index of the parent bone, -1 for a root
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f; // degrees
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

/// A slot: where an attachment hangs on a bone.
struct SlotData
{
    std::string name;
    int bone = 0;
    std::string attachment; // of the setup pose; empty for none
};

/// A key event of an animation.
struct EventData
{
    std::string name;
    float time = 0.0f;
};

/// A picture hung on a slot's bone (see the format above).
struct AttachmentData
{
    std::string image; // image resource path
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

/// Keys of one bone property: each key's time and up to two values.
struct BoneTimeline
{
    enum class Property
    {
        Rotate,    // value a: degrees added to the setup rotation
        Translate, // values a, b: offset added to the setup position
        Scale      // values a, b: factors of the setup scale
    };
    struct Key
    {
        float time = 0.0f;
        float a = 0.0f;
        float b = 0.0f;
    };
    int bone = 0;
    Property property = Property::Rotate;
    std::vector<Key> keys; // in time order, at least one

    /// The values at `time`: linear between keys, the first before it, the last after.
    Key ValueAt(float time) const;
};

/// Keys of the attachment a slot shows.
struct AttachmentTimeline
{
    struct Key
    {
        float time = 0.0f;
        std::string attachment; // empty: nothing shown
    };
    int slot = 0;
    std::vector<Key> keys; // in time order, at least one

    /// The attachment of the last key at or before `time` (the first key's before it).
    const std::string& AttachmentAt(float time) const;
};

/// A named animation: its length, whether it is meant to loop, and its events in time order.
struct AnimationData
{
    /// The shortest length an animation of the data may have other than 0: a frame at 60
    /// frames a second. Shorter ones are read as 0 (an animation of one instant).
    static constexpr float MinDuration = 1.0f / 60.0f;

    std::string name;
    float duration = 0.0f;
    bool loop = false;
    std::vector<EventData> events;
    std::vector<BoneTimeline> bones;
    std::vector<AttachmentTimeline> attachments;
    /// The bone timelines by bone, each bone's in their order: bone b's are
    /// `bones[boneOrder[i]]` for i in [boneStart[b], boneStart[b + 1]). Made with the data;
    /// empty for an animation made otherwise, whose bones then look through every timeline.
    std::vector<uint32_t> boneOrder;
    std::vector<uint32_t> boneStart;

    /// Calls `pose(timeline)` for each timeline of bone `bone`, in their order.
    template <typename F>
    void ForEachBoneTimeline(size_t bone, F&& pose) const
    {
        if (boneStart.empty())
        {
            for (const BoneTimeline& timeline : bones)
                if (timeline.bone >= 0 && static_cast<size_t>(timeline.bone) == bone)
                    pose(timeline);
            return;
        }
        if (bone + 1 >= boneStart.size())
            return;
        for (uint32_t i = boneStart[bone]; i < boneStart[bone + 1]; ++i)
            pose(bones[boneOrder[i]]);
    }
    /// Makes boneOrder and boneStart for a skeleton of `boneCount` bones.
    void IndexBoneTimelines(size_t boneCount);
};

/// The read-only data of one figure, shared by every skeleton made from it.
class SkeletonData
{
public:
    /// The data at a resource path ("Characters/aria/sd_ally_aria_SkeletonData"), read once
    /// and cached by path; null when the resource is missing or not valid data (the latter
    /// logs one error line).
    static std::shared_ptr<const SkeletonData> Load(std::string_view path);
    /// Reads data from text (a bundle's asset, a test's fixture); null with one error line
    /// when the text is not valid data. `name` is the data asset's name.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view name, std::string_view json);
    /// Forgets the cached data (after new content is downloaded).
    static void ClearCache();

    /// The data asset's name: the file name without extension ("sd_ally_aria_SkeletonData").
    const std::string& Name() const { return _name; }
    const std::vector<BoneData>& Bones() const { return _bones; }
    const std::vector<SlotData>& Slots() const { return _slots; }
    const std::vector<Skin>& Skins() const { return _skins; }
    const std::vector<AnimationData>& Animations() const { return _animations; }
    /// The setup pose's bounds, in the figure's units.
    Rect Bounds() const { return _bounds; }

    /// The described attachments by name; none for data without art.
    const std::unordered_map<std::string, AttachmentData>& Attachments() const { return _attachments; }
    const AttachmentData* FindAttachment(std::string_view name) const;

    const AnimationData* FindAnimation(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    /// The skin named "default", if any.
    const Skin* DefaultSkin() const { return FindSkin("default"); }
    int FindBoneIndex(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;

private:
    // Names to indices, hashed so that lookups by a view need no copy.
    struct NameHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using NameIndex = std::unordered_map<std::string, size_t, NameHash, std::equal_to<>>;
    static int Find(const NameIndex& index, std::string_view name);

    std::string _name;
    Rect _bounds;
    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<Skin> _skins;
    std::vector<AnimationData> _animations;
    std::unordered_map<std::string, AttachmentData> _attachments;
    NameIndex _boneIndex;
    NameIndex _slotIndex;
    NameIndex _skinIndex;
    NameIndex _animationIndex;
};

} // namespace engine::skeleton
