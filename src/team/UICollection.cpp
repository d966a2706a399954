/*
 * Keeps one of the collection's windows visible: index 0 on waking, then whichever index equals
 * the value carried by a tab change message. The player model is passed on to the second window
 * only.
 */
#include "team/UICollection.h"

#include "engine/GameObject.h"

void UICollection::AwakeImpl()
{
    UIBase::AwakeImpl();
    ShowTab(0);
}

void UICollection::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Collection_Tab_Change);
}

void UICollection::ShowTab(int tab)
{
    // Empty entries are skipped but keep their index. A tab outside the list, such as 2 with two
    // windows, hides them all.
    for (size_t i = 0; i < WindowCollection.size(); ++i)
        if (WindowCollection[i])
            WindowCollection[i]->SetActive(static_cast<int>(i) == tab);
}

void UICollection::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    if (WindowCollection.size() > 1 && WindowCollection[1])
        if (auto* book = WindowCollection[1]->GetComponent<UIBase>())
            book->SetUserData(std::move(userData));
}

void UICollection::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Collection_Tab_Change)
        if (const auto* tab = data.As<TabCollection>())
            ShowTab(static_cast<int>(*tab));
}
