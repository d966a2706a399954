/*
 * Turns a tab-change message into one visible window. ChangeTap hides the old window, shows the
 * new one and, on the first visit, has CreateTapWindow build the content that TapRows names for
 * it. SendTabData then hands the new parts the player model and the heroine kept from the last
 * heroine message. If the window is not visible yet, that handover waits in _sendWhenShown for
 * Update.
 */
#include "heroine/UICharacterInfoTapHost.h"

#include <string>
#include <utility>

#include "analytics/GameAnalyticsManager.h"
#include "core/EnumName.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "resources/BundleAsset.h"
#include "resources/ResourceLoad.h"

namespace
{

struct TapRow
{
    UICharacterInfoTap tap;
    const char* templateName;
    const char* analytics; // null: no analytics event
    int32_t helpIndex;
};

// Rows are found by their tab value, so their order is free. A tab without a row gets no content
// and help page 0.
constexpr TapRow TapRows[] = {
    {UICharacterInfoTap::Stat, UICharacterInfoTapHost::TapWindow1Name, nullptr, 11},
    {UICharacterInfoTap::Level, UICharacterInfoTapHost::TapWindow2Name, "Level_In", 13},
    {UICharacterInfoTap::Skill, UICharacterInfoTapHost::TapWindow3Name, "Skill_In", 14},
    {UICharacterInfoTap::Equipment, UICharacterInfoTapHost::TapWindow4Name, "Equip_In", 15},
    {UICharacterInfoTap::Awaken, UICharacterInfoTapHost::TapWindow5Name, "Advancement_In", 17},
    {UICharacterInfoTap::Rebirth, UICharacterInfoTapHost::TapWindow6Name, "Limit", 18},
};

// The result points into the constant table, so it stays valid; None has no row and gives null.
const TapRow* RowOf(UICharacterInfoTap tap)
{
    for (const TapRow& row : TapRows)
        if (row.tap == tap)
            return &row;
    return nullptr;
}

} // namespace

int32_t UICharacterInfoTapHost::HelpIndex(UICharacterInfoTap tap)
{
    const TapRow* row = RowOf(tap);
    return row != nullptr ? row->helpIndex : 0;
}

void UICharacterInfoTapHost::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ChangedTap);
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
}

void UICharacterInfoTapHost::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_ChangedTap:
        if (const auto* tap = data.As<UICharacterInfoTap>())
            ChangeTap(*tap);
        break;
    case MessageID::Event_CharacterInfo_ValkyrieData:
        if (auto valkyrie = data.As<Data_Character_Valkyrie>())
            _valkyrieData = std::move(valkyrie);
        break;
    default:
        break;
    }
}

engine::GameObject* UICharacterInfoTapHost::TapWindow(UICharacterInfoTap tap) const
{
    // Tab 1 is at index 0. A value of 0 gives -1 and one past the list gives an index too large;
    // both return null.
    const int index = static_cast<int>(tap) - 1;
    if (index < 0 || index >= static_cast<int>(TapWindowList.size()))
        return nullptr;
    return TapWindowList[static_cast<size_t>(index)].Get();
}

void UICharacterInfoTapHost::ChangeTap(UICharacterInfoTap tap)
{
    // Choosing the tab already shown does nothing, so the hide message is not sent again either.
    if (tap == _currentTap)
        return;
    if (_currentTap != UICharacterInfoTap::None)
        if (engine::GameObject* window = TapWindow(_currentTap))
            window->SetActive(false);
    // The window is shown before its content is built, because CreateTapWindow checks whether it
    // is visible to decide when to send the data.
    if (engine::GameObject* window = TapWindow(tap))
        window->SetActive(true);
    if (!_checkTapWindow.contains(tap))
    {
        // The host runs no timed sequences of its own, so there is nothing to stop first.
        CreateTapWindow(tap);
        // Marked even if nothing could be built, so a missing template is not looked up again on
        // each visit.
        _checkTapWindow[tap] = true;
    }
    // Set only after the build, so during the messages sent from there CurrentTap still gives the
    // previous tab.
    _currentTap = tap;
    SendMessage(MessageID::Call_ChangeAction_Hide);
}

void UICharacterInfoTapHost::CreateTapWindow(UICharacterInfoTap tap)
{
    const TapRow* row = RowOf(tap);
    if (row == nullptr)
        return;
    // ChangeTap builds a tab once, so this event goes out on the first visit only, with id 0 if no
    // heroine has come yet.
    if (row->analytics != nullptr)
        GameAnalyticsManager::Instance().DesignEvent(
            GameAnalyticsManager::Event1::Management,
            std::string(EnumToString(GameAnalyticsManager::Event2::CharacterID)) +
                (_valkyrieData ? std::to_string(_valkyrieData->ID()) : std::string("0")),
            row->analytics);
    const auto asset = ResourceLoad::GetSubUI(row->templateName);
    engine::GameObject* parent = TapWindow(tap);
    if (!asset || parent == nullptr)
        return;
    if (asset->Instantiate(parent) == nullptr)
        return;
    // Under a hidden window the new parts wake, and start listening, only once it shows.
    if (!parent->ActiveInHierarchy())
    {
        _sendWhenShown = true;
        return;
    }
    SendTabData();
}

void UICharacterInfoTapHost::SendTabData()
{
    // The player model goes first, so parts that need it have it when the heroine arrives.
    SendMessageImmediate(MessageID::Event_CharacterInfo_UserData, engine::Payload(_userData));
    SendMessageImmediate(MessageID::Event_CharacterInfo_SetValkyrieData, engine::Payload(_valkyrieData));
}

void UICharacterInfoTapHost::Update()
{
    UIBase::Update();
    // The flag is cleared as it is read, so the delayed handover goes out once and not on every
    // frame.
    if (!std::exchange(_sendWhenShown, false))
        return;
    SendTabData();
}
