#pragma once
// One line of the story backlog.

#include <string>

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
}

/// Shows a backlog entry: the speaker's portrait (or the no-image mark), name and line.
class UIStoryStript_List_Item : public UIListItemBase
{
public:
    /// A backlog entry, in the current text language.
    struct ScriptInfo
    {
        std::string PortraitImangeKey;
        std::string Talker;
        std::string Talk;
    };

    engine::Ref<engine::ui::Text> TMP_Talk;
    engine::Ref<engine::ui::Text> TMP_Talker;
    engine::Ref<engine::ui::Image> Image_Portrait;
    engine::Ref<engine::GameObject> Portrait;
    engine::Ref<engine::GameObject> NoImage;

    void UpdateInfo() override;
};
