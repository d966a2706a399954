#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "model/UITeamWindowRecords.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;

class Text;
} // namespace ui
} // namespace engine

/// One formation of the list: icon, name, level, the lock, the new, equipped and 3v3 marks.
/// A click picks it for the edited team.
class UITeamFormationListSlot : public UIListItemBase
{
public:
    using FormationInfo = UITeamWindowRecords::FormationInfo;

    static constexpr float SelectionLocalPositionY = 16.0f;

    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::GameObject> Equip;
    engine::Ref<engine::GameObject> Selection;
    engine::Ref<engine::GameObject> Lock;
    engine::Ref<engine::GameObject> New;
    engine::Ref<engine::GameObject> PvP3vs3;
    engine::Ref<engine::ui::Text> PvP3vs3Number;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateInfo() override;
    const std::shared_ptr<FormationInfo>& Formation() const { return _formationInfoInfo; }

    /// The ids of SaveManager::Key::NewFormations.
    static std::vector<int32_t> NewFormationIds();

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void SetSelected(bool selected);

    std::shared_ptr<FormationInfo> _formationInfoInfo;
};
