#pragma once
// The sort, order and favourite-filter buttons of the heroine list.

#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

/// Shows the look of the list's sort key; a click asks the list for the next key.
class UICharacterManagement_Button_SortType : public UIButtonBase
{
public:
    /// One look per sort key, index = key.
    std::vector<engine::Ref<engine::GameObject>> SortTypes;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void ShowOnly(int index);
};

/// Shows the list's direction; a click asks the list to turn it.
class UICharacterManagement_Button_Order : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Up;
    engine::Ref<engine::GameObject> Down;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;
};

/// The favourites-only filter. It keeps no state of its own: it and the list both start off
/// and flip together on each click.
class UICharacterManagement_Button_Favorite : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;

protected:
    void AwakeImpl() override;
    void OnClickImpl() override;
};
