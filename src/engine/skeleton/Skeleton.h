#pragma once
// One figure's pose state: bones, slots, skin and tint.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Skin.h"

namespace engine::skeleton
{

/// An animation's place in a pose: its timelines at `time`.
struct PoseTrack
{
    std::shared_ptr<const AnimationData> animation;
    float time = 0.0f;
};

/// A skeleton made from shared data: its bones in the setup pose, the attachment each slot
/// shows, the current skin and a tint. Skins change what the slots show; the animation
/// state poses the bones and swaps attachments. A pose is taken by each bone when it is first
/// read and by the slots when one of them is (a figure nobody draws or reads takes none), and
/// is what posing every part at once would have given.
class Skeleton
{
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& Data() const { return *_data; }
    const std::shared_ptr<const SkeletonData>& DataPtr() const { return _data; }

    Bone* FindBone(std::string_view name);
    const Bone* FindBone(std::string_view name) const;
    const std::vector<Bone>& Bones() const { return _bones; }
    Bone& BoneAt(size_t index) { return _bones[index]; }
    Bone* RootBone() { return _bones.empty() ? nullptr : &_bones.front(); }

    /// The skin now applied (null before any is set).
    const Skin* GetSkin() const { return _skin ? &*_skin : nullptr; }
    /// Applies the data's skin of that name; false (nothing changes) when there is none.
    bool SetSkin(std::string_view name);
    /// Applies a skin made by the caller (a combination of the data's skins).
    void SetSkin(const Skin& skin);
    /// Every slot back to its setup attachment, as the current skin (then the default
    /// skin) gives it.
    void SetSlotsToSetupPose();
    /// The attachment a slot shows now, empty for none (or an unknown slot).
    std::string GetAttachment(std::string_view slot) const;
    /// The same by slot index (the data's slot order, which is the drawing order).
    const std::string& AttachmentAt(size_t slot) const
    {
        PoseSlots();
        return _attachments[slot];
    }
    void SetAttachmentAt(size_t slot, const std::string& attachment);
    /// Every bone back to the setup pose (UpdateWorldTransform then places them).
    void SetBonesToSetupPose();

    /// Poses the figure: bones from the setup pose, slots from the skin's attachments, then
    /// the timelines of each track, later tracks over earlier ones; the world values follow.
    /// Each part takes it when first read.
    void Pose(const std::vector<PoseTrack>& tracks);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// Has the bones' world values recomputed from their local pose (each when first read).
    void UpdateWorldTransform() { ++_clock.world; }

private:
    friend class Bone;

    /// Gives a bone the latest pose's local values.
    void PoseBone(const Bone& bone) const;
    /// Gives the slots the latest pose's attachments, if not yet given.
    void PoseSlots() const
    {
        if (!_slotsPosed)
            PoseSlotsNow();
    }
    void PoseSlotsNow() const;
    void PutSlotsBack() const;
    void ChangeAttachment(size_t slot, const std::string& attachment) const;

    std::shared_ptr<const SkeletonData> _data;
    // Counts poses and UpdateWorldTransform calls: a bone whose pose or world values are older
    // takes them again.
    PoseClock _clock;
    std::vector<PoseTrack> _pose;
    mutable bool _slotsPosed = true;
    std::vector<Bone> _bones;
    mutable std::vector<std::string> _attachments; // per slot
    std::optional<Skin> _skin;
    // Each slot's setup attachment as the skins give it (into the skin kept here, the data's
    // default skin or the slot's data), worked out when the skin changes: the animation
    // state puts the slots back to it every frame. Empty until first needed.
    mutable std::vector<const std::string*> _setupAttachments;
    // The slots that may show other than their setup attachment (a slot can be listed more
    // than once), so that putting them back each frame touches only those; every slot while
    // `_anySlotChanged` (a skin applied, or more changes than slots).
    mutable std::vector<size_t> _changedSlots;
    mutable bool _anySlotChanged = true;
    Color _color = Color::White();
};

} // namespace engine::skeleton
