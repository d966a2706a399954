#pragma once
// Test support: the tutorial state the UI reads, set by hand.

#include <cstdint>
#include <string>

namespace ui_testing
{

/// Sets the run's TutorialDataManager as a running tutorial would leave it: the current
/// step (its tutorial id and start event key) and whether a step sequence plays. Reset
/// clears both; the destructor resets too.
class TutorialStandIn
{
public:
    TutorialStandIn() { Reset(); }
    ~TutorialStandIn() { Reset(); }
    TutorialStandIn(const TutorialStandIn&) = delete;
    TutorialStandIn& operator=(const TutorialStandIn&) = delete;

    void SetStep(int32_t tutorialId, const std::string& startEventKey, int32_t stepId = 1);
    void SetPlaying(bool playing);
    void Reset();
};

} // namespace ui_testing
