#pragma once

#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}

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
