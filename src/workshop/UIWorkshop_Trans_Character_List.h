#pragma once
// The transcendence tab's candidate list.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIListHorizontal.h"
#include "ui/UIListItemBase.h"

class Data_Character_Valkyrie;
class Data_User;
class UICommonCharacterSlot;

namespace engine
{
class GameObject;
}

/// The heroines that can be transcended now (owned, at maximum level and rebirth, both pieces
/// of equipment at their maximum level, grade R or SR), SR before R and the higher id first
/// within a grade; EmptyValkyrie when there is none. Rebuilt on the first model, when the
/// workshop shows this tab and when a grade change popup ends.
class UIWorkshop_Trans_Character_List : public UIListHorizontal
{
public:
    static constexpr float SlotStart_X = 57.0f;
    static constexpr float SlotStart_Y = -60.0f;
    static constexpr float SlotSpace_X = 110.0f;
    static constexpr float SlotSpace_Y = 0.0f;
    static constexpr int ListLine = 1;

    engine::Ref<engine::GameObject> EmptyValkyrie;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

    static bool IsCandidate(const Data_Character_Valkyrie& valkyrie);
    static std::vector<std::shared_ptr<Data_Character_Valkyrie>> Candidates(const Data_User& user);
    const std::vector<std::shared_ptr<Data_Character_Valkyrie>>& Shown() const { return _shown; }

protected:
    void AddMessageListener() override;

private:
    void Rebuild(bool clearSelection);

    bool _create = false;
    std::vector<std::shared_ptr<Data_Character_Valkyrie>> _shown;
};
