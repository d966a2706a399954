#pragma once
// The sort, order and favourite buttons of the heroine lists (the team editor's and the
// workshop's heroine reset).

#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}

/// Toggles its On and Off marks (Off at first) and posts the favourite filter click.
class UITeam_Button_Favorite : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;

protected:
    void AwakeImpl() override;
    void OnClickImpl() override;

private:
    bool _on = false;
};

/// Posts the sort click and shows the element of the sort the list reports.
class UITeam_Button_SortType : public UIButtonBase
{
public:
    std::vector<engine::Ref<engine::GameObject>> SortTypes;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void ShowSort(int sort);
};

/// Posts the order click and shows Up or Down as the list reports.
class UITeam_Button_Order : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Up;
    engine::Ref<engine::GameObject> Down;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void ShowUp(bool up);
};

/// The sort button (a look per sort kind), the order button and the favourite button of a
/// heroine list, in a row from x = `left` of `row`, 34 units high.
void BuildHeroineSortButtons(engine::GameObject* row, float left);
