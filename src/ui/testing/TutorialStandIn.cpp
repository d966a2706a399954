/*
 * Writes a chosen tutorial state straight into the shared TutorialDataManager, so code that reads
 * it there sees a current step or a playing sequence without any tutorial having run.
 */
#include "ui/testing/TutorialStandIn.h"

#include <array>
#include <memory>
#include <string_view>

#include "model/TutorialDataManager.h"
#include "tables/TableRowReader.h"
#include "tables/Table_Tutorial.h"

namespace ui_testing
{

void TutorialStandIn::SetStep(int32_t tutorialId, const std::string& startEventKey, int32_t stepId)
{
    // Named strings, because the cells are string_views: a temporary from to_string would be gone
    // before the row is built.
    const std::string id = std::to_string(stepId);
    const std::string tutorial = std::to_string(tutorialId);
    // id, tutorial_type, tutorial_id, guide_type, guide_stringkey, guide_ui, start_event_key,
    // touch_event_key, story
    const std::array<std::string_view, 9> cells = {id, "1", tutorial, "0", "", "", startEventKey, "", ""};
    TableRowReader reader(cells);
    TutorialDataManager& manager = TutorialDataManager::Instance();
    manager.CurrentTutorial = std::make_shared<const Table_Tutorial>(reader);
    // Kept in step with the row's own tutorial id; whether a sequence plays stays as SetPlaying
    // left it.
    manager.CurrentTutorialID = tutorialId;
}

void TutorialStandIn::SetPlaying(bool playing)
{
    TutorialDataManager::Instance().IsTutorialPlay = playing;
}

void TutorialStandIn::Reset()
{
    TutorialDataManager& manager = TutorialDataManager::Instance();
    manager.CurrentTutorial = nullptr;
    manager.CurrentTutorialID = 0;
    manager.IsTutorialPlay = false;
}

} // namespace ui_testing
