#pragma once
// A tab of the story chapter screen.

#include "ui/NavigationTabs.h"
#include "ui/UIButtonBase.h"

/// Plays the tab sound and sends Event_Story_FilterChange with its filter.
class UIStory_Button_Tab : public UIButtonBase
{
public:
    UIStoryFilter Type = UIStoryFilter::Main;

protected:
    void OnClickAudio() override;
    void OnClickImpl() override;
};
