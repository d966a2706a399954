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

/// The photo book of the adventure modes, hosted by the collection window. Until the
/// adventure screens bring its content it keeps the player model it is handed.
class UIPhotoBook : public UIBase
{
public:
    void SetUserInfo(std::shared_ptr<Data_User> userData) { _userData = std::move(userData); }
    const std::shared_ptr<Data_User>& UserInfo() const { return _userData; }

private:
    std::shared_ptr<Data_User> _userData;
};

/// Shows one tab window at a time (element `tab` of `WindowCollection`) and hands the player
/// model to the photo book.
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

/// A tab button of the collection window.
class UICollection_Window_Tab : public UIButtonBase
{
public:
    UICollection::TabCollection Type = UICollection::TabCollection::Collection;

protected:
    void OnClickImpl() override;
};
