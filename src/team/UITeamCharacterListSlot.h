#pragma once
// One heroine of the team editor's list.

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "model/UITeamWindowRecords.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
}

/// A heroine card: name, level, power, grade mark and frame, portrait, faction, leader and
/// member marks, awakening and rebirth stars, and in 3v3 the figure of the other sub-team
/// holding her. A tap picks her for placement unless she is another sub-team's only member.
class UITeamCharacterListSlot : public UIListItemBase
{
public:
    engine::Ref<engine::ui::Text> CharacterName;
    engine::Ref<engine::ui::Text> CharacterLevel;
    engine::Ref<engine::ui::Text> CharacterPower;
    engine::Ref<engine::ui::Image> CharacterPhoto;
    engine::Ref<engine::ui::Image> CharacterGradeMark;
    engine::Ref<engine::ui::Image> CharacterGradeFrame;
    engine::Ref<engine::ui::Image> CharacterAffiliation;
    engine::Ref<engine::ui::Image> CharacterAwaken;
    std::vector<std::string> GradeMarkSprites;
    std::vector<std::string> GradeFrameSprites;
    std::vector<std::string> AwakenSprites;
    /// Icon names of the faction icons, by faction - 1.
    std::vector<std::string> AffiliationSprites;
    engine::Ref<engine::GameObject> RebirthStars;
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::GameObject> Selection;
    engine::Ref<engine::GameObject> LeaderMark;
    engine::Ref<engine::GameObject> Equiped;
    engine::Ref<engine::GameObject> PvP3vs3Number;
    std::vector<engine::Ref<engine::GameObject>> PvP3vs3Numbers;
    engine::Ref<engine::GameObject> PvP3vs3Disable;

    void UpdateInfo() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    const std::shared_ptr<UITeamWindowRecords::CharacterInfo>& CharacterInfo() const
    {
        return _characterInfo;
    }
    /// Acts as a tap (the tutorial's pick).
    void Pick();

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
    void ResetImpl() override;

private:
    void Lift(bool selected);

    std::shared_ptr<UITeamWindowRecords::CharacterInfo> _characterInfo;
};
