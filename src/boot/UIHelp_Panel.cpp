/*
 * Keeps its own copy of the help rows' pointers and draws the row whose id a message or the
 * wake-up asks for. `ShowPage` does the work: it finds the row, picks the layout by the row's
 * form, then fills the texts or image of that layout. `_curIndex` stops a repeated id from being
 * drawn again.
 */
#include "boot/UIHelp_Panel.h"

#include <algorithm>
#include <string>

#include "resources/ResourceLoad.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/Table_Help.h"
#include "tables/Table_Manager.h"
#include "ui/UISprite.h"

void UIHelp_Panel::AwakeImpl()
{
    UIBase::AwakeImpl();
    const auto& rows = Table_Manager::Instance().GetDataList<Table_Help>();
    _listHelp.assign(rows.begin(), rows.end());
    // Comes after `_listHelp` is filled, since `ShowPage` searches it; `_curIndex` starts at 0, so
    // page 1 is not taken for the one already shown.
    ShowPage(1);
}

void UIHelp_Panel::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Help_Tab_Change);
    AddListener(MessageID::Event_Help_Button_Click);
}

void UIHelp_Panel::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Help_Tab_Change && msgID != MessageID::Event_Help_Button_Click)
        return;
    if (const int32_t* id = data.As<int32_t>())
        ShowPage(*id);
}

void UIHelp_Panel::ShowPage(int32_t id)
{
    if (id == _curIndex)
        return;
    // Recorded before the lookup, so `CurrentIndex()` is the id last asked for, even if no row has
    // it and the older page is still on screen.
    _curIndex = id;
    const auto found = std::find_if(_listHelp.begin(), _listHelp.end(), [&](const auto& row) { return row->id == id; });
    if (found == _listHelp.end())
        return;
    const Table_Help& row = **found;
    // The form is a table cell: one the template has no layout for is reported, not indexed.
    const int form = row.help_form - 1;
    // The negative test must come first: cast to `size_t`, −1 would be a huge number. Form 2 gives
    // index 1 and needs two layouts.
    if (form < 0 || static_cast<size_t>(form) >= TypeWindow.size())
    {
        engine::Log::Error("UIHelp: page " + std::to_string(id) + " has form " + std::to_string(row.help_form) +
                           ", which the window has no layout for");
        return;
    }
    // All layouts are hidden first, so the previous page's form does not stay visible beside the
    // new one.
    for (const auto& window : TypeWindow)
        if (window)
            window->SetActive(false);
    if (TypeWindow[static_cast<size_t>(form)])
        TypeWindow[static_cast<size_t>(form)]->SetActive(true);
    if (static_cast<size_t>(form) < TMPs_Explain.size() && TMPs_Explain[static_cast<size_t>(form)])
        TMPs_Explain[static_cast<size_t>(form)]->SetText(TextManager::Instance().GetText(row.help_explain));
    if (row.help_form == 2)
    {
        if (Images_Help.size() > 1 && Images_Help[1])
            ui_sprite::Apply(*Images_Help[1], ResourceLoad::GetUIBundleImage(row.help_resource));
    }
    else if (row.help_form == 1 && TMP_Title)
        TMP_Title->SetText(TextManager::Instance().GetText(row.help_title));
}
