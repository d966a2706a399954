/*
 * Poses one figure on demand. Pose only records the tracks, advances two counters and marks the
 * slots as waiting; PoseBone and PoseSlotsNow do the work when a bone or a slot is read, which is
 * why const methods write mutable members. Methods that set slots from outside call PoseSlots
 * first, so that a waiting pose is not laid over their change later. PutSlotsBack relies on
 * ChangeAttachment having recorded the slots that differ from their setup attachment.
 */
#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton
{

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data))
{
    const auto& bones = _data->Bones();
    // Reserved up front: bones point at their parents inside this vector.
    _clock.skeleton = this;
    _bones.reserve(bones.size());
    // The parent's address is taken while the vector is still filling, so a parent's index must be
    // lower than the bone's own; SkeletonData::Parse sees to that.
    for (const BoneData& b : bones)
        _bones.emplace_back(b, b.parent >= 0 ? &_bones[static_cast<size_t>(b.parent)] : nullptr, &_clock,
                            _bones.size());
    _attachments.resize(_data->Slots().size());
    UpdateWorldTransform();
    SetSlotsToSetupPose();
}

Bone* Skeleton::FindBone(std::string_view name)
{
    for (Bone& b : _bones)
        if (b.Name() == name)
            return &b;
    return nullptr;
}

const Bone* Skeleton::FindBone(std::string_view name) const
{
    return const_cast<Skeleton*>(this)->FindBone(name);
}

bool Skeleton::SetSkin(std::string_view name)
{
    const Skin* skin = _data->FindSkin(name);
    if (skin == nullptr)
        return false;
    SetSkin(*skin);
    return true;
}

void Skeleton::SetSkin(const Skin& skin)
{
    // A waiting pose is taken while the old skin is still in place, because slots the new skin
    // lacks keep what that pose shows.
    PoseSlots();
    _skin = skin;
    // The cached pointers may lead into the skin just replaced, so they are dropped and the next
    // PutSlotsBack works them out again.
    _setupAttachments.clear();
    // The loop below writes slots without ChangeAttachment, so none of them is listed and the next
    // reset must cover every slot.
    _anySlotChanged = true;
    // Slots take what the new skin has for them; the others keep what they show.
    const auto& slots = _data->Slots();
    for (size_t i = 0; i < slots.size(); ++i)
        if (const std::string* a = skin.GetAttachment(slots[i].name))
            _attachments[i] = *a;
}

void Skeleton::SetSlotsToSetupPose()
{
    PoseSlots();
    PutSlotsBack();
}

void Skeleton::PutSlotsBack() const
{
    const auto& slots = _data->Slots();
    if (_setupAttachments.size() != slots.size())
    {
        const Skin* fallback = _data->DefaultSkin();
        _setupAttachments.resize(slots.size());
        for (size_t i = 0; i < slots.size(); ++i)
        {
            const std::string* a = _skin ? _skin->GetAttachment(slots[i].name) : nullptr;
            if (a == nullptr && fallback != nullptr)
                a = fallback->GetAttachment(slots[i].name);
            _setupAttachments[i] = a != nullptr ? a : &slots[i].attachment;
        }
    }
    if (_anySlotChanged)
        for (size_t i = 0; i < slots.size(); ++i)
            _attachments[i] = *_setupAttachments[i];
    else
        for (size_t i : _changedSlots)
            _attachments[i] = *_setupAttachments[i];
    _changedSlots.clear();
    _anySlotChanged = false;
}

void Skeleton::SetAttachmentAt(size_t slot, const std::string& attachment)
{
    PoseSlots();
    ChangeAttachment(slot, attachment);
}

void Skeleton::ChangeAttachment(size_t slot, const std::string& attachment) const
{
    // A slot that already shows the attachment needs no new entry: it is at its setup attachment,
    // listed, or covered by the flag.
    if (_attachments[slot] == attachment)
        return;
    _attachments[slot] = attachment;
    if (_anySlotChanged)
        return;
    // Keeps the list bounded when a slot changes back and forth: with 3 slots, the fourth recorded
    // change sets the flag instead of growing the list.
    if (_changedSlots.size() >= _attachments.size())
        _anySlotChanged = true;
    else
        _changedSlots.push_back(slot);
}

std::string Skeleton::GetAttachment(std::string_view slot) const
{
    PoseSlots();
    const int i = _data->FindSlotIndex(slot);
    return i < 0 ? std::string() : _attachments[static_cast<size_t>(i)];
}

void Skeleton::SetBonesToSetupPose()
{
    for (Bone& b : _bones)
        b.SetToSetupPose();
}

void Skeleton::Pose(const std::vector<PoseTrack>& tracks)
{
    // The kept tracks share ownership of their animations, as a bone may read them long after this
    // call.
    _pose.resize(tracks.size());
    for (size_t i = 0; i < tracks.size(); ++i)
    {
        // Most frames pose the same animations again: their data is only kept, not shared anew.
        if (_pose[i].animation != tracks[i].animation)
            _pose[i].animation = tracks[i].animation;
        _pose[i].time = tracks[i].time;
    }
    ++_clock.pose;
    ++_clock.world;
    _slotsPosed = false;
}

void Skeleton::PoseBone(const Bone& bone) const
{
    const BoneData& setup = bone.Data();
    bone.SetLocal(setup.x, setup.y, setup.rotation, setup.scaleX, setup.scaleY);
    for (const PoseTrack& track : _pose)
        track.animation->ForEachBoneTimeline(bone._index, [&](const BoneTimeline& timeline) {
            const BoneTimeline::Key v = timeline.ValueAt(track.time);
            switch (timeline.property)
            {
            case BoneTimeline::Property::Rotate:
                // Offsets start from the setup value, so tracks replace each other and do not add
                // up: setup 90 with track values 10, then 30, ends at 120, not 130.
                bone._rotation = setup.rotation + v.a;
                break;
            case BoneTimeline::Property::Translate:
                bone._x = setup.x + v.a;
                bone._y = setup.y + v.b;
                break;
            case BoneTimeline::Property::Scale:
                bone._scaleX = setup.scaleX * v.a;
                bone._scaleY = setup.scaleY * v.b;
                break;
            }
        });
}

void Skeleton::PoseSlotsNow() const
{
    _slotsPosed = true;
    // Without this reset, a slot changed by the previous pose but not keyed in this one would keep
    // the old attachment.
    PutSlotsBack();
    const size_t slots = _data->Slots().size();
    for (const PoseTrack& track : _pose)
        for (const AttachmentTimeline& timeline : track.animation->attachments)
            if (timeline.slot >= 0 && static_cast<size_t>(timeline.slot) < slots)
                ChangeAttachment(static_cast<size_t>(timeline.slot), timeline.AttachmentAt(track.time));
}

} // namespace engine::skeleton
