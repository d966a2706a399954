#pragma once
// The collection window "UICollection": the album tab and the photo book tab.

#include <memory>
#include <vector>

#include "core/EnumName.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}

#define GC_LIST_UICollection_TabCollection(X) X(Collection, 0) X(Picture, 1)

/// Shows one tab window at a time (element `tab` of `WindowCollection`) and hands the player
/// model to the photo book, the second window. The photo book belongs to the adventure modes,
/// above this library: the template puts the page registered as "UI/SubUI/UIPhotoBook" there
/// (the client registers it at start-up), and the model reaches it through the screens'
/// common SetUserData before the page first wakes. Without that template the window is
/// empty.
class UICollection : public UIBase
{
public:
    GC_NESTED_ENUM(TabCollection, GC_LIST_UICollection_TabCollection);

    std::vector<engine::Ref<engine::GameObject>> WindowCollection;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void ShowTab(int tab);
};
