#pragma once
// A story background picture placed in a screen template.

#include <string>

#include "ui/UIBase.h"

/// When it wakes, its image shows the story background `BackgroundName`; without such a
/// picture the widget hides itself.
class UIAssetBundleStoryImage : public UIBase
{
public:
    std::string BackgroundName;

protected:
    void AwakeImpl() override;
};
