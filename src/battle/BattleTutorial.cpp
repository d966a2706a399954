/*
 * Checks the tutorial's current step against given start keys, and remembers the last step a
 * component moved on from.
 */
#include "battle/BattleTutorial.h"

#include <algorithm>

#include "model/TutorialDataManager.h"
#include "tables/Table_Tutorial.h"

bool BattleTutorial::IsStep(std::initializer_list<std::string_view> keys)
{
    const TutorialDataManager& tutorial = TutorialDataManager::Instance();
    if (!tutorial.IsTutorialPlay || !tutorial.CurrentTutorial)
        return false;
    const std::string& key = tutorial.CurrentTutorial->start_event_key;
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool BattleTutorialAdvance::First(const std::shared_ptr<const Table_Tutorial>& step)
{
    // Compared by row object, not by key. Only the latest step is kept, so one seen before another
    // step counts as first again.
    if (step && step == _step)
        return false;
    _step = step;
    return true;
}
