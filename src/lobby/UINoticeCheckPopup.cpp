/*
 * Fills one notice popup with its page and wires its two buttons. Set stores the notice and tries
 * CreateWeb at once; Update tries again each frame, as the popup may not be active yet when Set
 * runs. Both buttons end in Call_Notice_ClosePopup, which UINoticePopup answers by closing its top
 * popup.
 */
#include "lobby/UINoticeCheckPopup.h"

#include "core/SaveManager.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "lobby/UINotice_UniWeb.h"
#include "net/NoticeInfo.h"

void UINoticeCheckPopup::Set(std::shared_ptr<const Network::NoticeInfo> notice)
{
    _notice = std::move(notice);
    CreateWeb();
    engine::Ref<UINoticeCheckPopup> self = this;
    if (Button_DailyStop)
        Button_DailyStop->OnClick().AddListener([self] {
            if (self)
                self->OnClickDailyStop();
        });
    if (Button_Close)
        Button_Close->OnClick().AddListener([self] {
            if (self)
                self->SendMessage(MessageID::Call_Notice_ClosePopup);
        });
}

void UINoticeCheckPopup::Update()
{
    MessageListener::Update();
    CreateWeb();
}

void UINoticeCheckPopup::CreateWeb()
{
    if (_init || !_notice || !GameObject().ActiveInHierarchy())
        return;
    engine::GameObject* page = engine::Templates::Instantiate(WebView, ParentObject ? ParentObject.Get() : &GameObject());
    if (page == nullptr)
        return;
    // Set only once a page exists, so a failed Instantiate is tried again on the next frame.
    _init = true;
    page->Transform().SetLocalScale({1, 1, 1});
    page->Transform().SetLocalPosition({0, 0, 0});
    _page = page->GetComponent<UINotice_UniWeb>();
    if (_page)
        _page->BeginSetNotice(_notice);
}

void UINoticeCheckPopup::OnClickDailyStop()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    // A second tap before the popup has closed finds the id already stored and does not add it
    // twice.
    if (_notice && !SaveManager::ContainsStringListItem(SaveManager::Key::NoShowNoticeIDs, _notice->_id))
        SaveManager::AddStringListItem(SaveManager::Key::NoShowNoticeIDs, _notice->_id);
    SendMessage(MessageID::Call_Notice_ClosePopup);
}
