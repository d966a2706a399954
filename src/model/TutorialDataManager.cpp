/*
 * Keeps one list of completed tutorial ids and one walk through the steps of a tutorial group. The
 * setters and the device-marker checks all record through `CheckTutorial`, which adds an id once
 * and posts the whole list as a request message. `Set` loads a group's steps and the two `Next`
 * methods take them one at a time. `InitFirstTutorial` turns the recorded first-play ids back into
 * the group to play, and the end of each such group moves that number on. In test mode the walk
 * still runs, but the first-play progress is neither read nor recorded.
 */
#include "model/TutorialDataManager.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/MessageManager.h"
#include "core/SaveManager.h"
#include "net/Packet_UserTutorials.h"
#include "tables/Table_Contents_open_info.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Tutorial.h"

namespace
{

std::function<void(bool, int32_t)>& ProgressionReporter()
{
    // Built on first use, so a reporter can be installed whatever the order in which static
    // objects are set up.
    static std::function<void(bool, int32_t)> reporter;
    return reporter;
}

void ReportProgression(bool complete, int32_t group)
{
    // Calling an empty `std::function` throws, so without a reporter nothing is called.
    if (ProgressionReporter())
        ProgressionReporter()(complete, group);
}

bool Contains(const std::vector<int32_t>& list, int32_t id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

/// The older clients' per-user device marker of a content: "CheckOpenContents" + its id.
bool DeviceMarked(int32_t tutorial)
{
    const std::string marker =
        std::string(EnumToString(SaveManager::Key::CheckOpenContents)) + std::to_string(tutorial);
    return SaveManager::GetInt(marker, 0) == 1;
}

} // namespace

TutorialDataManager& TutorialDataManager::Instance()
{
    static TutorialDataManager instance;
    return instance;
}

void TutorialDataManager::SetProgressionReporter(std::function<void(bool complete, int32_t group)> reporter)
{
    ProgressionReporter() = std::move(reporter);
}

bool TutorialDataManager::IsCompleteEnterTutorial(int32_t tutorial)
{
    const int32_t id = tutorial + Tutorial_Enter;
    // The same marker serves both kinds of id: for content 12 it records 112 here and 12 in
    // `IsCompleteContentOpenTutorial`.
    if (DeviceMarked(tutorial))
        CheckTutorial(id);
    return Contains(*_checkTutorials, id);
}

bool TutorialDataManager::SetEnterTutorial(int32_t tutorial)
{
    return CheckTutorial(tutorial + Tutorial_Enter);
}

bool TutorialDataManager::IsCompleteContentOpenTutorial(int32_t tutorial)
{
    if (DeviceMarked(tutorial))
        CheckTutorial(tutorial);
    return Contains(*_checkTutorials, tutorial);
}

bool TutorialDataManager::SetContentOpenTutorial(int32_t tutorial)
{
    return CheckTutorial(tutorial);
}

bool TutorialDataManager::CheckTutorial(int32_t tutorial)
{
    if (Contains(*_checkTutorials, tutorial))
        return true;
    // The id goes in before the request is posted, so that the request carries it.
    _checkTutorials->push_back(tutorial);
    SendTutorials();
    return false;
}

void TutorialDataManager::Set(int32_t id)
{
    if (id < 1)
        return;
    // A group without rows still sets the play flag; the first `Next` call then finds no step and
    // clears it.
    CurrentTutorialID = id;
    IsTutorialPlay = true;
    _currentIndex = 0;
    _currentTutorials.clear();
    CurrentTutorial = nullptr;
    AppendSteps(id);
}

void TutorialDataManager::Add(int32_t id)
{
    if (id >= 1)
        AppendSteps(id);
}

void TutorialDataManager::AppendSteps(int32_t id)
{
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Tutorial>())
        if (row->tutorial_id == id)
            _currentTutorials.push_back(row);
}

bool TutorialDataManager::NextTutorial()
{
    IsTutorialPlay = true;
    if (_currentIndex < _currentTutorials.size())
    {
        // The index already points past the current step, so steps added later by `Add` are still
        // reached.
        CurrentTutorial = _currentTutorials[_currentIndex++];
        return true;
    }
    IsTutorialPlay = false;
    return false;
}

bool TutorialDataManager::NextFirstTutorial()
{
    IsTutorialPlay = true;
    if (_currentIndex < _currentTutorials.size())
    {
        CurrentTutorial = _currentTutorials[_currentIndex++];
        return true;
    }
    if (FirstTutorialType >= 1)
        ReportProgression(true, FirstTutorialType);
    // The number stops at `End`: 7 becomes 8, and 8 stays 8.
    FirstTutorialType = std::min(FirstTutorialType + 1, static_cast<int32_t>(ID_FirstTutorial::End));
    ReportProgression(false, FirstTutorialType);
    // The mark names the next group, not the finished one: after group 3 the type is 4 and 1004 is
    // stored, from which `InitFirstTutorial` resumes at 4.
    if (!_manual)
        SetCheckFirstTutorial(FirstTutorialType);
    IsTutorialPlay = false;
    return false;
}

bool TutorialDataManager::SetCheckFirstTutorial(int32_t tutorial)
{
    // Sent before the duplicate check, so listeners hear it even when the id is recorded already.
    MessageManager::SendMessage(MessageID::Event_Tutorial_CompleteFirstTutorial, tutorial);
    return CheckTutorial(tutorial + Tutorial_First);
}

void TutorialDataManager::CheckFirstTutorialCheck(int32_t firstTutorial)
{
    // The test mode plays a group without touching the player's progress, here as at the end
    // of a group.
    if (_manual)
        return;
    SetCheckFirstTutorial(firstTutorial);
}

void TutorialDataManager::SendTutorials()
{
    auto packet = std::make_shared<Network::Packet_UserTutorials>();
    packet->RequestData()->SetSharedTutorials(_checkTutorials);
    MessageManager::SendMessage(MessageID::Request_Net_Packet, packet);
}

bool TutorialDataManager::InitFirstTutorial(int32_t checkId)
{
    if (_manual)
        return false;
    // 0 stands for no mark; id 1000 itself does not count, as it would name group 0.
    int32_t highest = 0;
    for (const int32_t id : *_checkTutorials)
        if (id > Tutorial_First)
            highest = std::max(highest, id);
    FirstTutorialType = std::max(highest > 0 ? highest - Tutorial_First : 0, checkId);
    if (FirstTutorialType < 1)
    {
        FirstTutorialType = static_cast<int32_t>(ID_FirstTutorial::Stage1);
        return true;
    }
    return false;
}

bool TutorialDataManager::CheckFirstTutorial() const
{
    return FirstTutorialType >= static_cast<int32_t>(ID_FirstTutorial::Stage1) &&
           FirstTutorialType < static_cast<int32_t>(ID_FirstTutorial::End);
}

void TutorialDataManager::SetTestMode(int32_t id)
{
    FirstTutorialType = id;
    _manual = true;
    Set(id);
}

void TutorialDataManager::Reset()
{
    const std::string marker(EnumToString(SaveManager::Key::CheckOpenContents_ResultPopup));
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Contents_open_info>())
        SaveManager::DeleteKey(marker + std::to_string(row->DataID));
    // Emptied in place, so requests still holding the shared list become empty as well.
    _checkTutorials->clear();
    SendTutorials();
}
