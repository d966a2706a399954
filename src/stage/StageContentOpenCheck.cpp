/*
 * Picks the content to offer after a battle and takes the player to it. Set chooses at most one
 * table row, the one of highest priority among those opened and not yet marked as shown;
 * IsTutorialPlay and GetTutorialName answer from that pick and Move acts on it, so Set has to run
 * first. The markers are saved integers, one per content id, that keep a content from being
 * offered again.
 */
#include "stage/StageContentOpenCheck.h"

#include <algorithm>
#include <vector>

#include "core/MessageID.h"
#include "core/MessageManager.h"
#include "core/Msg_NavigationGotoUnlockContents.h"
#include "core/SaveManager.h"
#include "game/TextManager.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "model/TutorialDataManager.h"
#include "tables/Table_Contents_open_info.h"
#include "tables/Table_Manager.h"

namespace
{

std::string MarkerKey(int32_t contentID)
{
    return std::string(EnumToString(SaveManager::Key::CheckOpenContents_ResultPopup)) + std::to_string(contentID);
}

} // namespace

bool StageContentOpenCheck::IsShown(int32_t contentID)
{
    return SaveManager::GetInt(MarkerKey(contentID), 0) == 1;
}

void StageContentOpenCheck::SetShown(int32_t contentID)
{
    SaveManager::SetInt(MarkerKey(contentID), 1);
}

void StageContentOpenCheck::Set(int32_t stageID, bool levelUp, std::shared_ptr<Data_User> userData)
{
    _stageID = stageID;
    _userData = std::move(userData);
    _levelUp = levelUp;
    // Dropped before the user check, so that a null user leaves nothing to offer instead of the
    // previous pick.
    _contentsOpenInfo.reset();
    if (!_userData)
        return;
    std::vector<std::shared_ptr<const Table_Contents_open_info>> candidates;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Contents_open_info>())
    {
        bool opened = false;
        if (row->limit_type == LimitStage)
        {
            const auto stage = _userData->GetStageData(row->limit_value);
            // Only the stage just played counts: with _stageID 1011, a row for 1021 stays out even
            // if 1021 was cleared earlier. A level row qualifies at its level and above until it
            // is marked.
            opened = stage && stage->IsCleared() && stage->StageID == _stageID;
        }
        else if (row->limit_type == LimitLevel)
        {
            opened = _userData->Level() >= row->limit_value;
        }
        if (!opened || row->result_navigation < 1 || IsShown(row->id))
            continue;
        // Presented elsewhere already (its content-open tutorial was played): only remember it.
        if (TutorialDataManager::Instance().IsCompleteContentOpenTutorial(row->id))
        {
            SetShown(row->id);
            continue;
        }
        candidates.push_back(row);
    }
    // Stable, so that rows of equal priority keep their table order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a->priority > b->priority; });
    // The other candidates stay unmarked, so a later Set can still pick them.
    if (!candidates.empty())
        _contentsOpenInfo = candidates.front();
}

bool StageContentOpenCheck::IsTutorialPlay() const
{
    return _userData && !TutorialDataManager::Instance().IsTutorialPlay && _contentsOpenInfo;
}

std::string StageContentOpenCheck::GetTutorialName() const
{
    if (!IsTutorialPlay())
        return {};
    return TextManager::Instance().GetText(_contentsOpenInfo->open_string);
}

bool StageContentOpenCheck::Move()
{
    if (!IsTutorialPlay())
        return false;
    const Table_Contents_open_info& row = *_contentsOpenInfo;
    TutorialDataManager::Instance().SetContentOpenTutorial(row.id);
    MessageManager::SendMessage(MessageID::Call_UI_Pop);
    auto request = std::make_shared<Msg_NavigationGotoUnlockContents>();
    // Navigation refuses a target its table does not know, so a wrong table cell moves nowhere.
    request->Navigation = static_cast<Type_Navigation>(row.result_navigation);
    request->Tooltip = row.tooltip_id;
    request->TutorialID = row.enter_tutorial_id;
    MessageManager::SendMessage(MessageID::Call_Navigation_GotoUnlockContents, engine::Payload(request));
    // Marked only here, once the player is taken there, so an offer that was passed over can
    // return. The loop below goes by priority: a level row of priority 5 also marks level rows of
    // priority 4 or less, but not another of 5.
    SetShown(row.id);
    // Contents opened by lower levels are not offered after this one.
    if (row.limit_type == LimitLevel)
        for (const auto& other : Table_Manager::Instance().GetDataList<Table_Contents_open_info>())
            if (other->limit_type == LimitLevel && other->priority < row.priority)
                SetShown(other->id);
    MessageManager::SendMessageImmediate(MessageID::Event_Battle_ToTutorial);
    return true;
}
