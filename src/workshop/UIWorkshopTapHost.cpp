/*
 * Shows one workshop tab at a time and builds its content on first use. A change message leads to
 * ChangeTap, which swaps the containers, has missing content built from the tab's table row, and
 * then updates the help index and back title. _currentTap filters out repeated requests, and
 * _checkTapWindow remembers which tabs have had their build.
 */
#include "workshop/UIWorkshopTapHost.h"

#include <string>

#include "model/GameUtil_Rules.h"
#include "engine/GameObject.h"
#include "model/Data_User.h"
#include "resources/BundleAsset.h"
#include "resources/ResourceLoad.h"

namespace
{

struct TapRow
{
    UIWorkshopTap tap;
    const char* templateName;
    int32_t helpIndex;
    const char* backTitle;
};

// Rows are found by their tap value, so their order is free. The container comes from the enum
// value instead, not from the row's position.
constexpr TapRow TapRows[] = {
    {UIWorkshopTap::ValkyrieGrind, UIWorkshopTapHost::TapWindow1Name, 31, "ui_fragment_decomposition"},
    {UIWorkshopTap::Affiliation, UIWorkshopTapHost::TapWindow2Name, 19, "ui_research_heraldry"},
    {UIWorkshopTap::ValKyrieReset, UIWorkshopTapHost::TapWindow3Name, 40, "ui_title_tavrin_reset"},
    {UIWorkshopTap::Trans, UIWorkshopTapHost::TapWindow4Name, 42, "trans_name"},
};

const TapRow* WorkshopTapRow(UIWorkshopTap tap)
{
    for (const TapRow& row : TapRows)
        if (row.tap == tap)
            return &row;
    return nullptr;
}

} // namespace

void UIWorkshopTapHost::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Workshop_ChangedTap);
}

void UIWorkshopTapHost::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Workshop_ChangedTap)
        return;
    if (const auto* tap = data.As<Tap>())
        ChangeTap(*tap);
}

engine::GameObject* UIWorkshopTapHost::TapWindow(Tap tap) const
{
    const int index = static_cast<int>(tap) - 1;
    // The negative check has to come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (index < 0 || index >= static_cast<int>(TapWindowList.size()))
        return nullptr;
    return TapWindowList[static_cast<size_t>(index)].Get();
}

void UIWorkshopTapHost::ChangeTap(Tap tap)
{
    if (tap == _currentTap)
        return;
    // All containers are hidden first, so a tab without a container or a table row leaves none
    // showing.
    for (const auto& window : TapWindowList)
        if (window)
            window->SetActive(false);
    if (engine::GameObject* window = TapWindow(tap))
        window->SetActive(true);
    // The key's presence is what counts, not the stored bool.
    if (!_checkTapWindow.contains(tap))
    {
        CreateTapWindow(tap);
        _checkTapWindow[tap] = true;
    }
    _currentTap = tap;
    const TapRow* row = WorkshopTapRow(tap);
    if (row == nullptr)
        return;
    // Runs on every switch to this tab, not just when it is first built.
    if (tap == Tap::ValkyrieGrind)
        GameUtil_Rules::CheckAndGoTutorial(4);
    SendMessage(MessageID::Call_Help_Index_Change, row->helpIndex);
    SendMessage(MessageID::Call_WindowBackButton_ChangeTextKey, std::string(row->backTitle));
}

void UIWorkshopTapHost::CreateTapWindow(Tap tap)
{
    if (const TapRow* row = WorkshopTapRow(tap))
        workshop_tabs::BuildTapContent(TapWindow(tap), row->templateName, _userData, this);
}

void workshop_tabs::BuildTapContent(engine::GameObject* parent, const char* templateName,
                                    const std::shared_ptr<Data_User>& userData, MessageListener* sender)
{
    if (parent == nullptr)
        return;
    const auto asset = ResourceLoad::GetSubUI(templateName);
    if (!asset)
        return;
    engine::GameObject* content = asset->Instantiate(parent);
    if (content == nullptr)
        return;
    // One payload serves all listeners, so they receive the same player model.
    const engine::Payload user(userData);
    for (MessageListener* listener : content->GetComponentsInChildren<MessageListener>(true))
        listener->DirectMessage(MessageID::Event_Info_UserData, sender, user);
}
