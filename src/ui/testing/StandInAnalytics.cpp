/*
 * Routes the two static reporting hooks of the UI into this object's lists while it lives.
 */
#include "ui/testing/StandInAnalytics.h"

#include "ui/NavigationController.h"
#include "ui/UILoader.h"

namespace ui_testing
{

StandInAnalytics::StandInAnalytics()
{
    UILoader::SetDesignEventUI([this](const std::string& windowName) { UIEvents.push_back(windowName); });
    NavigationController::SetDesignEventTutorial([this](int32_t tutorialID)
                                                 { TutorialEvents.push_back(tutorialID); });
}

StandInAnalytics::~StandInAnalytics()
{
    // Both hooks capture this object, so they are cleared before it goes.
    UILoader::SetDesignEventUI(nullptr);
    NavigationController::SetDesignEventTutorial(nullptr);
}

} // namespace ui_testing
