#pragma once
// The season-pass track: one column per step with its free and premium claim buttons.

#include <memory>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "net/VeltraPassContentInfo.h"
#include "ui/UIListHorizontal.h"

namespace engine
{
namespace ui
{
class RectTransform;
} // namespace ui
} // namespace engine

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
