#include "model/TutorialDataManager.h"

#include <algorithm>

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

bool TutorialDataManager::CheckTutorial(int32_t tutorial)
{
    if (std::find(_checkTutorials.begin(), _checkTutorials.end(), tutorial) != _checkTutorials.end())
        return true;
    _checkTutorials.push_back(tutorial);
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
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Tutorial>())
        if (row->tutorial_id == id)
            _currentTutorials.push_back(row);
}

bool TutorialDataManager::InitFirstTutorial(int32_t checkId)
{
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
