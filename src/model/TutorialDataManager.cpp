#include "model/TutorialDataManager.h"

#include <algorithm>
#include <string>

#include "core/MessageManager.h"
#include "core/SaveManager.h"
#include "net/Packet_UserTutorials.h"
#include "tables/Table_Contents_open_info.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Tutorial.h"

TutorialDataManager& TutorialDataManager::Instance()
{
    static TutorialDataManager instance;
    return instance;
}

bool TutorialDataManager::IsCompleteEnterTutorial(int32_t tutorial) const
{
    const int32_t id = tutorial + Tutorial_Enter;
    return std::find(_checkTutorials.begin(), _checkTutorials.end(), id) != _checkTutorials.end();
}

bool TutorialDataManager::SetEnterTutorial(int32_t tutorial)
{
    return CheckTutorial(tutorial + Tutorial_Enter);
}

bool TutorialDataManager::IsCompleteContentOpenTutorial(int32_t tutorial)
{
    const std::string marker =
        std::string(EnumToString(SaveManager::Key::CheckOpenContents)) + std::to_string(tutorial);
    if (SaveManager::GetInt(marker, 0) == 1)
        CheckTutorial(tutorial);
    return std::find(_checkTutorials.begin(), _checkTutorials.end(), tutorial) != _checkTutorials.end();
}

bool TutorialDataManager::SetContentOpenTutorial(int32_t tutorial)
{
    return CheckTutorial(tutorial);
}

bool TutorialDataManager::CheckTutorial(int32_t tutorial)
{
    if (std::find(_checkTutorials.begin(), _checkTutorials.end(), tutorial) != _checkTutorials.end())
        return true;
    _checkTutorials.push_back(tutorial);
    SendTutorials();
    return false;
}

void TutorialDataManager::Set(int32_t id)
{
    if (id < 1)
        return;
    CurrentTutorialID = id;
    IsTutorialPlay = true;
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

void TutorialDataManager::SendTutorials()
{
    auto packet = std::make_shared<Network::Packet_UserTutorials>();
    packet->RequestData()->tutorials = _checkTutorials;
    MessageManager::SendMessage(MessageID::Request_Net_Packet, packet);
}

bool TutorialDataManager::InitFirstTutorial(int32_t checkId)
{
    if (_manual)
        return false;
    int32_t highest = 0;
    for (const int32_t id : _checkTutorials)
        if (id > 1000)
            highest = std::max(highest, id);
    if (highest == 0)
    {
        FirstTutorialType = static_cast<int32_t>(ID_FirstTutorial::Stage1);
        return true;
    }
    FirstTutorialType = std::max(highest - 1000, checkId);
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
    _checkTutorials.clear();
    SendTutorials();
}
