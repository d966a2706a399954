/*
 * Places the team's slot widgets on the cells of the grid and keeps their button heights and draw
 * order in step with where they stand. A team message measures the grid and sets the widgets down
 * at once; a formation message needs a team shown before it, since it reuses those measured limits
 * while sliding the widgets to new cells. The close button follows the current pick, shown when
 * one awaits placement and hidden when it is placed or cancelled.
 */
#include "team/UITeamCharacterPlacement.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Character.h"
#include "team/UITeamCharacterSlot.h"

void UITeamCharacterPlacement::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id :
         {MessageID::Event_Team_UpdateTeamInfo, MessageID::Event_Team_SelectionFormation,
          MessageID::Event_Team_SelectionPlaceCharacter, MessageID::Event_Team_UnselectionCharacter,
          MessageID::Event_Team_CharacterPlacement})
        AddListener(id);
}

void UITeamCharacterPlacement::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    // New user data redraws the slots in place; positions and draw order are not touched.
    for (const auto& slot : SlotList)
        if (auto* widget = slot.Get())
            widget->UpdateSlot();
}

void UITeamCharacterPlacement::OnMessage(MessageID msgID, MessageListener* sender,
                                         const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Team_UpdateTeamInfo:
        if (auto team = data.As<UITeamWindowRecords::TeamInfo>())
            ShowTeam(team);
        break;
    case MessageID::Event_Team_SelectionFormation:
        if (auto formation = data.As<UITeamWindowRecords::FormationInfo>())
            MoveToFormation(*formation);
        break;
    case MessageID::Event_Team_CharacterPlacement:
        _selectedCharacter = data.As<Data_Character>();
        kit::Show(CloseButton, true);
        break;
    case MessageID::Event_Team_SelectionPlaceCharacter:
    case MessageID::Event_Team_UnselectionCharacter:
        _selectedCharacter.reset();
        kit::Show(CloseButton, false);
        break;
    default:
        break;
    }
}

void UITeamCharacterPlacement::OnClickClose()
{
    kit::Show(CloseButton, false);
    // The payload is built before OnMessage gets this same event and drops the selected character,
    // so listeners still learn whose pick was cancelled.
    SendMessage(MessageID::Event_Team_UnselectionCharacter, engine::Payload(_selectedCharacter));
}

// The lift does not grow from zero at the middle but starts there at half of ButtonLift. On a grid
// from 0 to 200, a cell at 90 gives r = 0.45 and no lift, 100 gives 15, 150 gives 22.5 and 200
// gives the full 30.
float UITeamCharacterPlacement::ButtonOffset(float y, float minY, float maxY)
{
    // One height for every cell gives no range to lift over.
    const float range = maxY - minY;
    const float r = range > 0.0f ? (y - minY) / range : 0.0f;
    return r < 0.5f ? 0.0f : r * ButtonLift;
}

// Negative coordinates are refused before the casts to size_t. Columns may differ in length, so
// `z` is checked against its own column: (2, 1) is the second cell of the third column.
engine::GameObject* UITeamCharacterPlacement::CellAt(int32_t x, int32_t z) const
{
    engine::GameObject* grid = Placement.Get();
    if (!grid || x < 0 || z < 0 || static_cast<size_t>(x) >= grid->ChildCount())
        return nullptr;
    engine::GameObject* column = grid->GetChild(static_cast<size_t>(x));
    return column && static_cast<size_t>(z) < column->ChildCount() ? column->GetChild(static_cast<size_t>(z))
                                                                   : nullptr;
}

void UITeamCharacterPlacement::MeasureGrid()
{
    // The starting limits are reversed so that the first cell replaces both. If there are no cells
    // they stay reversed, the range is negative and ButtonOffset returns 0.
    _placementMinY = 10000.0f;
    _placementMaxY = -10000.0f;
    engine::GameObject* grid = Placement.Get();
    if (!grid)
        return;
    for (size_t x = 0; x < grid->ChildCount(); ++x)
        for (size_t z = 0; z < grid->GetChild(x)->ChildCount(); ++z)
        {
            const float y = grid->GetChild(x)->GetChild(z)->Transform().Position().y;
            _placementMinY = std::min(_placementMinY, y);
            _placementMaxY = std::max(_placementMaxY, y);
        }
}

void UITeamCharacterPlacement::ShowTeam(const std::shared_ptr<UITeamWindowRecords::TeamInfo>& team)
{
    // Measured before any offset is worked out, and again for each team message, as the cells'
    // world heights may have changed since the last one.
    MeasureGrid();
    // Compares the pointers, not the contents. The same record sent again is only redrawn, so
    // widgets keep their places; a different record binds the slots anew and moves them.
    if (team != _currentTeamInfo)
    {
        _currentTeamInfo = team;
        for (size_t i = 0; i < SlotList.size() && i < team->SlotList.size(); ++i)
        {
            auto* widget = SlotList[i].Get();
            if (!widget)
                continue;
            widget->SetSlot(team->SlotList[i]);
            // A team without a formation leaves the widgets where they stand.
            const auto place =
                team->Formation ? team->Formation->GetPlaceInfo(static_cast<int32_t>(i)) : nullptr;
            if (engine::GameObject* cell = place ? CellAt(place->X, place->Z) : nullptr)
            {
                const auto position = cell->Transform().Position();
                widget->SetButtonOffset(ButtonOffset(position.y, _placementMinY, _placementMaxY));
                widget->GameObject().Transform().SetPosition(position);
            }
        }
    }
    else
        for (const auto& slot : SlotList)
            if (auto* widget = slot.Get())
                widget->UpdateSlot();
    SortSlots();
}

void UITeamCharacterPlacement::MoveToFormation(const UITeamWindowRecords::FormationInfo& formation)
{
    // A shown team also means that MeasureGrid has run, which the offsets below depend on.
    if (!_currentTeamInfo)
        return;
    // Earlier moves are stopped first, or two tweens would pull the same widget towards different
    // cells.
    for (auto& move : _moves)
        move.Kill();
    _moves.clear();
    for (size_t i = 0; i < SlotList.size(); ++i)
    {
        auto* widget = SlotList[i].Get();
        const auto place = formation.GetPlaceInfo(static_cast<int32_t>(i));
        engine::GameObject* cell = place ? CellAt(place->X, place->Z) : nullptr;
        if (!widget || !cell)
            continue;
        const auto target = cell->Transform().Position();
        _moves.push_back(engine::tween::Move(widget->GameObject().Transform(), target, MoveDuration));
        // The offset comes from the target cell, not from the widget's present height, so the
        // buttons take their final lift as the move begins.
        widget->SetButtonOffset(ButtonOffset(target.y, _placementMinY, _placementMaxY));
    }
    // A second formation within the delay restarts the wait. SortDelay is longer than MoveDuration
    // because SortSlots reads the widgets' actual heights, which are final only after the moves
    // end.
    _sortCall.Kill();
    // The delayed call holds a Ref instead of a bare `this`, so it can find the component gone and
    // do nothing.
    engine::Ref<UITeamCharacterPlacement> self(this);
    _sortCall = engine::tween::DelayedCall(SortDelay,
                                           [self]
                                           {
                                               if (auto* placement = self.Get())
                                                   placement->SortSlots();
                                           });
}

void UITeamCharacterPlacement::SortSlots()
{
    std::vector<UITeamCharacterSlot*> widgets;
    for (const auto& slot : SlotList)
        if (auto* widget = slot.Get())
            widgets.push_back(widget);
    // With heights 10, 50 and 30 the order is 10, 30, 50. Moving each to the first place in that
    // order leaves the children as 50, 30, 10.
    std::stable_sort(
        widgets.begin(), widgets.end(),
        [](auto* a, auto* b)
        { return a->GameObject().Transform().Position().y < b->GameObject().Transform().Position().y; });
    // Each goes to the front of the children in turn: the lowest ends last, drawn in front.
    for (auto* widget : widgets)
        widget->GameObject().SetAsFirstSibling();
}
