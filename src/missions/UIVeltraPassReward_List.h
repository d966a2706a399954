#pragma once
// The season-pass track: one column per step with its free and premium claim buttons.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "net/VeltraPassContentInfo.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListHorizontal.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class RectTransform;
class Text;
} // namespace ui
} // namespace engine
class UICommonRewardSlot;

/// The steps in one horizontal line. Built once, when both the season record and the model are
/// there, scrolled to the last step whose free reward was taken; after that every broadcast
/// only recomputes the entries' flags and redraws the items.
class UIVeltraPassReward_List : public UIListHorizontal
{
public:
    static constexpr float SlotStart_X = 60.0f;
    static constexpr float SlotStart_Y = -182.3f;
    static constexpr float SlotSpace_X = 140.0f;
    static constexpr float SlotSpace_Y = 0.0f;
    static constexpr int ListLine = 1;
    static constexpr float AddContentSizeX = 50.0f;

    /// The track's bar graphic, sized to reach from the first step to the last.
    engine::Ref<engine::ui::RectTransform> ProgressBar;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    void CreateList();
    void UpdateList();
    bool Built() const { return _init; }
    /// The index the list was scrolled to when it was built.
    int OpenedAt() const { return _openedAt; }

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<Network::VeltraPassContentInfo> _networkVeltraPassContentInfo;
    DataList _infos;
    bool _init = false;
    int _openedAt = 0;
};

/// A free (`Basic`) or premium (`Extra`) claim button of one step.
class UIVeltraPassReward_ListItem_Button_Reward : public UIButtonBase
{
public:
    enum class Type
    {
        Basic = 0,
        Extra = 1,
    };

    Type RewardType = Type::Basic;
    engine::Ref<UICommonRewardSlot> Reward;
    engine::Ref<engine::GameObject> Enable;
    /// The taken mark.
    engine::Ref<engine::GameObject> Disable;
    engine::Ref<engine::GameObject> ButtonObj;

    /// Active (`Enable` and `ButtonObj` shown) while `enable` and not `rewarded`; the taken mark
    /// exactly while `rewarded`.
    void Set(const Network::VeltraPassContentInfo::Contents& step, bool enable, bool rewarded);
    bool Active() const { return _active; }

protected:
    void OnClickImpl() override;

private:
    std::shared_ptr<Network::VeltraPassContentInfo::Contents> _contens;
    bool _active = false;
};

/// One step of the track.
class UIVeltraPassReward_ListItem : public UIListItemBase
{
public:
    /// One entry; travels as a std::shared_ptr<Info>.
    struct Info : engine::PayloadObject
    {
        bool PremiumEnable = false;
        Network::VeltraPassContentInfo::Contents RewardContents;
        bool RewardEanble = false; // taken, or the points reach the threshold
        bool Rewarded = false;
        bool PremiumRewarded = false;
    };

    engine::Ref<UIVeltraPassReward_ListItem_Button_Reward> Reward;
    engine::Ref<UIVeltraPassReward_ListItem_Button_Reward> PremiumReward;
    engine::Ref<engine::ui::Text> PointValue;
    engine::Ref<engine::GameObject> CheckOn;
    engine::Ref<engine::GameObject> CheckComplete;

    void UpdateInfo() override;
    const std::shared_ptr<Info>& CurrentInfo() const { return _info; }

private:
    std::shared_ptr<Info> _info;
};
