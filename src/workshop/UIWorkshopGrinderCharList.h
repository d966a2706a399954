#pragma once
// The token grinder's list of heroines holding tokens.

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"
#include "workshop/UIWorkshopGrinderCharListSlot.h"

class Data_Character_Valkyrie;
class UICommonRewardSlot;
namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// Every owned heroine with tokens, except the Asirian ones, in the model's order. Built on the
/// first delivery of the player and when the grinder tab is shown or a run has ended, not on
/// other model updates; between builds the entries follow the selection.
class UIWorkshopGrinderCharList : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 86.0f;
    static constexpr float SlotStart_Y = -85.0f;
    static constexpr float SlotSpace_X = 145.0f;
    static constexpr float SlotSpace_Y = 160.0f;
    static constexpr int ListLine = 4;

    engine::Ref<engine::GameObject> EmptyNotice;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> /*userData*/) override {}

    void UpdateList();
    void CreateSlots(const std::vector<std::shared_ptr<UIWorkshopGrinderCharListSlot::Info>>& entries);
    const std::vector<std::shared_ptr<UIWorkshopGrinderCharListSlot::Info>>& Infos() const { return _slotInfos; }
    /// How many times the list was built.
    int Builds() const { return _builds; }

protected:
    void AddMessageListener() override;

private:
    void Build();
    std::shared_ptr<UIWorkshopGrinderCharListSlot::Info> EntryOf(const std::shared_ptr<Data_Character_Valkyrie>& valkyrie) const;

    bool _createdSlot = false;
    int _builds = 0;
    std::vector<std::shared_ptr<UIWorkshopGrinderCharListSlot::Info>> _slotInfos;
};
