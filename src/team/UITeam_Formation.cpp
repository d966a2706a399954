/*
 * Fills the formation popup from one message that carries the edited team. Each message redraws
 * everything: both texts are set, all cells are hidden, and then the formation's places are shown.
 */
#include "team/UITeam_Formation.h"

#include "ui/kit/Helpers.h"

#include <string>

#include "missions/UICurrencyTrade.h"
#include "model/UITeamWindowRecords.h"

namespace
{

using TeamInfo = UITeamWindowRecords::TeamInfo;

} // namespace

void UITeam_Formation::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_TeamFormation_TeamInfo);
}

void UITeam_Formation::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_TeamFormation_TeamInfo)
        return;
    auto team = data.As<UITeamWindowRecords::TeamInfo>();
    // A payload without a team and a team without a formation end alike: empty texts and no cells.
    const auto formation = team ? team->Formation : nullptr;
    kit::SetText(Name, formation ? formation->Name() : std::string());
    kit::SetText(Description, formation ? formation->Information() : std::string());
    for (size_t i = 0; i < Cells.size(); ++i)
        kit::Show(Cells[i], false);
    if (!formation)
        return;
    for (size_t k = 0; k < formation->XList.size() && k < formation->YList.size(); ++k)
    {
        // Four cells per column: X 2 and Y 3 give cell 2 * 4 + 3 = 11.
        const size_t cell = static_cast<size_t>(formation->XList[k] * 4 + formation->YList[k]);
        if (cell < Cells.size())
            kit::Show(Cells[cell], true);
    }
}
