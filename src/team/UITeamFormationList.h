#pragma once

#include <memory>
#include <vector>

#include "model/UITeamWindowRecords.h"
#include "ui/UIListHorizontal.h"

namespace engine
{
namespace ui
{

} // namespace ui
} // namespace engine

/// The editor's formations side by side: formations free for this team first, then by open
/// level. It sorts the editor's own list, so both keep one order.
class UITeamFormationList : public UIListHorizontal
{
public:
    using TeamInfo = UITeamWindowRecords::TeamInfo;
    using FormationInfo = UITeamWindowRecords::FormationInfo;
    using FormationList = std::vector<std::shared_ptr<FormationInfo>>;

    static constexpr float SlotStartX = 120.0f;
    static constexpr float SlotStartY = -75.0f;
    static constexpr float SlotSpaceX = 230.0f;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// Free formations (no other 3v3 sub-team uses them) first, then by open level; stable.
    static void Sort(FormationList& list);

protected:
    void AddMessageListener() override;

private:
    void Rebuild();
    void Step(int step);

    std::shared_ptr<TeamInfo> _currentTeamInfo;
    std::shared_ptr<FormationList> _formationList;
    bool _create = false;
};
