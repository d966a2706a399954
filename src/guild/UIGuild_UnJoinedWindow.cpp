/*
 * Runs the guild searches: button handlers send search packets, and the replies return through
 * OnMessage, which picks the result list by packet type and fills ListSearch. Replies with guilds
 * switch to the results page, empty ones raise a dialog. AwakeImpl prepares the choosers and then
 * calls ShowForm, which selects their first entries. The result rows get whatever user data
 * SetUserData stored last.
 */
#include "guild/UIGuild_UnJoinedWindow.h"

#include "core/Msg_Popup.h"
#include "game/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Utf8.h"
#include "guild/UIGuild_ListSearch.h"
#include "net/GuildPacket_GuildSearch.h"
#include "net/GuildPacket_GuildSearchCondition.h"
#include "net/GuildPacket_GuildSearchWaiting.h"
#include "engine/ui/Text.h"
#include "guild/GuildRules.h"

namespace
{
// Wires a button to a handler, with the click sound first. The listener holds a Ref and tests it
// on each click, so a click that finds the window gone does nothing. An unassigned button is
// skipped.
template <class F> void Bind(const engine::Ref<engine::ui::Button>& button, engine::Ref<UIGuild_UnJoinedWindow> self, F f)
{
    if (button)
        button->OnClick().AddListener([self, f] {
            if (self)
            {
                self->SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
                f(*self);
            }
        });
}
} // namespace

using guild_rules::Text;

void UIGuild_UnJoinedWindow::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Guild);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UIGuild_UnJoinedWindow::AwakeImpl()
{
    UIBase::AwakeImpl();
    _shape = guild_rules::ShapeChooser(true);
    // Set after the assignment, which would otherwise replace the label along with the rest of the
    // chooser.
    _shape.Label = Shape;
    _limit = guild_rules::LimitChooser(true);
    _limit.Label = Limit;
    engine::Ref<UIGuild_UnJoinedWindow> self = this;
    Bind(NextShapeButton, self, [](UIGuild_UnJoinedWindow& w) { w._shape.Next(); });
    Bind(PreShapeButton, self, [](UIGuild_UnJoinedWindow& w) { w._shape.Previous(); });
    Bind(NextLimitButton, self, [](UIGuild_UnJoinedWindow& w) { w._limit.Next(); });
    Bind(PreLimitButton, self, [](UIGuild_UnJoinedWindow& w) { w._limit.Previous(); });
    Bind(NameSearchButton, self, [](UIGuild_UnJoinedWindow& w) { w.OnClickNameSearch(); });
    Bind(ConditionSearchButton, self, [](UIGuild_UnJoinedWindow& w) { w.OnClickConditionSearch(); });
    Bind(ButtonConfirmWaiting, self, [](UIGuild_UnJoinedWindow& w) { w.OnClickWaiting(); });
    if (SearchExplanation)
        SearchExplanation->SetText(Text("ui_guild_name_notice"));
    ShowForm();
}

void UIGuild_UnJoinedWindow::OnEnable()
{
    UIBase::OnEnable();
    ShowForm();
}

void UIGuild_UnJoinedWindow::ShowForm()
{
    if (UnJoindWindow)
        UnJoindWindow->SetActive(true);
    if (SearchWindow)
        SearchWindow->SetActive(false);
    _shape.Select(0);
    _limit.Select(0);
    if (GuildName)
        GuildName->SetTextWithoutNotify("");
    if (ListSearch)
        ListSearch->Clear();
}

void UIGuild_UnJoinedWindow::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    _userData = std::move(userData);
}

void UIGuild_UnJoinedWindow::OnClickNameSearch()
{
    const std::string name = GuildName ? GuildName->GetText() : std::string();
    // Code points, not bytes: "길드" has two code points in six UTF-8 bytes and passes, nine Latin
    // letters fail. A missing input field counts as an empty name and gets the toast.
    const size_t length = engine::ui::Utf8::CodePointCount(name);
    if (length < SearchNameMin || length > SearchNameMax)
    {
        SendMessageImmediate(MessageID::Call_Popup_ShowToast, Text("ui_faile_search_guild"));
        return;
    }
    auto packet = std::make_shared<Network::GuildPacket_GuildSearch>();
    packet->SetRequestObject_String(name);
    SendMessage(MessageID::Request_Net_Guild, std::shared_ptr<Network::GuildPacket_Base>(packet));
}

void UIGuild_UnJoinedWindow::OnClickConditionSearch()
{
    auto packet = std::make_shared<Network::GuildPacket_GuildSearchCondition>();
    Network::GuildPacket_GuildSearchCondition::Request_SearchCondition request;
    // Index 0 asks for public guilds, another index for non-public ones. JoinLevelOf turns the
    // limit's index into a level, 0 for the first entry.
    request.isPublic = _shape.Index() == 0;
    request.userLevel = guild_rules::JoinLevelOf(_limit.Index());
    packet->SetReuqsetObject_SearchCondition(request);
    SendMessage(MessageID::Request_Net_Guild, std::shared_ptr<Network::GuildPacket_Base>(packet));
}

void UIGuild_UnJoinedWindow::OnClickWaiting()
{
    SendMessage(MessageID::Request_Net_Guild,
                std::shared_ptr<Network::GuildPacket_Base>(std::make_shared<Network::GuildPacket_GuildSearchWaiting>()));
}

void UIGuild_UnJoinedWindow::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_TextManager_ChangedLanguage)
    {
        if (SearchExplanation)
            SearchExplanation->SetText(Text("ui_guild_name_notice"));
        // Show rather than Select: the labels are redrawn after the language change while the
        // chosen entries and the page stay.
        _shape.Show();
        _limit.Show();
        return;
    }
    if (msgID != MessageID::Response_Net_Guild)
        return;
    auto packet = data.As<Network::GuildPacket_Base>();
    if (!packet)
        return;
    // Points into the reply's own response data, which the payload keeps alive for the length of
    // the call, so nothing is copied here.
    const std::vector<Network::SearchGuildInfo>* guilds = nullptr;
    bool waiting = false;
    if (auto byName = data.As<Network::GuildPacket_GuildSearch>())
        guilds = &byName->ResponseData()->Guilds;
    else if (auto byCondition = data.As<Network::GuildPacket_GuildSearchCondition>())
        guilds = &byCondition->ResponseData()->Guilds;
    else if (auto own = data.As<Network::GuildPacket_GuildSearchWaiting>())
    {
        guilds = &own->ResponseData()->Guilds;
        waiting = true;
    }
    else if (packet->PacketID == Network::GuildPacketID::JoinCancel)
    {
        // A withdrawal empties the whole list, not just the row of the guild concerned.
        if (ListSearch)
            ListSearch->Clear();
        return;
    }
    if (!guilds)
        return;
    // Runs for an empty result too, so the list follows the latest reply and not an earlier
    // search.
    if (ListSearch)
        ListSearch->SetSearchList(*guilds, _userData, waiting);
    if (!guilds->empty())
    {
        if (SearchWindow)
            SearchWindow->SetActive(true);
        if (UnJoindWindow)
            UnJoindWindow->SetActive(false);
        return;
    }
    // Neither page is switched here: the dialog appears over the form or the results, whichever
    // was active.
    auto popup = std::make_shared<Msg_Popup>();
    popup->Title = Text("ui_information");
    popup->Text = Text("ui_guidsearch_empty_1");
    popup->YesText = Text("ui_ok");
    SendMessage(MessageID::Call_Popup_ShowDialog_OK, popup);
}
