#include "ui/testing/StandInAnalytics.h"

#include "ui/UILoader.h"

namespace ui_testing
{

StandInAnalytics::StandInAnalytics()
{
    UILoader::SetDesignEventUI([this](const std::string& windowName) { UIEvents.push_back(windowName); });
}

StandInAnalytics::~StandInAnalytics()
{
    UILoader::SetDesignEventUI(nullptr);
}

} // namespace ui_testing
