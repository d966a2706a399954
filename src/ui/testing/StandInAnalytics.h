#pragma once
// Test support: the analytics service, recording what the UI reports.

#include <cstdint>
#include <string>
#include <vector>

namespace ui_testing
{

/// While it lives, the window stack reports every created window here, and the navigation
/// the tutorial of every unlock request, instead of to the analytics service.
class StandInAnalytics
{
public:
    StandInAnalytics();
    ~StandInAnalytics();
    StandInAnalytics(const StandInAnalytics&) = delete;
    StandInAnalytics& operator=(const StandInAnalytics&) = delete;

    /// The windows reported with DesignEvent_UI, in order.
    std::vector<std::string> UIEvents;
    /// The tutorials reported with DesignEvent_Tutorial, in order.
    std::vector<int32_t> TutorialEvents;
};

} // namespace ui_testing
