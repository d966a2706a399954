#pragma once

#include "core/EnumName.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "team/UICollection.h"

namespace engine
{
class GameObject;
}

/// A tab button of the collection window: `Selection` while its tab is shown, `Unselection`
/// otherwise (the template sets the first look, matching the album the window opens on).
class UICollection_Window_Tab : public UIButtonBase
{
public:
    UICollection::TabCollection Type = UICollection::TabCollection::Collection;
    engine::Ref<engine::GameObject> Selection;
    engine::Ref<engine::GameObject> Unselection;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};
