#pragma once
// The faction's research stat totals.

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
}
class Data_Affiliation;
class UIWorkshopAffiliationStatListSlot;

/// One line per stat, attack to luck, whose faction total is not 0; rebuilt when a faction is
/// chosen, after a study reply and when the language changes.
class UIWorkshopAffiliationStatList : public UIBase
{
public:
    static constexpr float SlotStart_X = 222.0f;
    static constexpr float SlotStart_Y = -20.0f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 33.0f;
    static constexpr int ListLine = 1;

    /// Where the lines go, and the template of one line.
    engine::Ref<engine::GameObject> Content;
    std::string SlotObject;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::vector<engine::Ref<UIWorkshopAffiliationStatListSlot>>& Slots() const { return slots; }

protected:
    void AddMessageListener() override;

private:
    void Rebuild();

    std::shared_ptr<Data_Affiliation> currentAffiliation;
    std::vector<engine::Ref<UIWorkshopAffiliationStatListSlot>> slots;
};
