#pragma once

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_Skill_Valkyrie;
namespace engine::ui
{
class Text;
} // namespace engine::ui

/// Value line `StatIndex` of the selected skill's level-up text at the current and the next
/// level. It refreshes one frame after the selection or a model broadcast, while active.
class UICharacterInfo_Skill_ActiveStat : public UIBase
{
public:
    int32_t StatIndex = 0;
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Text> StatName;
    engine::Ref<engine::ui::Text> PreStatValue;
    engine::Ref<engine::ui::Text> NextStatValue;
    engine::Ref<engine::GameObject> Next;
    engine::Ref<engine::GameObject> NextStat;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void StartRefresh();
    void Refresh();
    void Clear();

    std::shared_ptr<Data_Skill_Valkyrie> _skill;
};
