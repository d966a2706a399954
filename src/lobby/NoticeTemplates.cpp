/*
 * Builds the object trees of the notice windows and registers each builder under a template name.
 * The templates refer to one another by name: the notice popup names the check popup, which names
 * the page, and the board's two lists name their entry template and the same page. The shared
 * names are therefore constants, used both for registering and for referring. The builders set up
 * layout, captions and component fields; the components do the rest at run time.
 */
#include "lobby/NoticeTemplates.h"

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/UINoticeCheckPopup.h"
#include "lobby/UINotice_ButtonTab.h"
#include "lobby/UINotice_Button_Facebook.h"
#include "lobby/UINotice_List_Event.h"
#include "lobby/UINotice_List_ItemEvent.h"
#include "lobby/UINotice_List_ItemNormal.h"
#include "lobby/UINotice_List_Normal.h"
#include "lobby/UINotice_Window.h"
#include "ui/UICommonContentNotice.h"
#include "ui/UIWindowBackButton.h"
#include "lobby/UINoticePopup.h"
#include "lobby/UINotice_UniWeb.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBase.h"
#include "ui/kit/Theme.h"

namespace
{

using engine::GameObject;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using namespace ui_template;

// These names are stored in component fields as well as registered, so both uses must go through
// the constant or the reference will no longer match.
constexpr const char* CheckPopupTemplate = "UI/CommonUI/UINoticeCheckPopup";
constexpr const char* PageTemplate = "UI/CommonUI/UINotice_UniWeb";

void BuildPage(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    auto* page = root.AddComponent<UINotice_UniWeb>();
    // The component gets a stretched child of its own as its rect, so the area follows whatever
    // parent the page is placed under.
    page->ImageRect = &RectTransform::Of(*Stretched("ImageRect", &root));
}

// One notice in a centred frame: the page area above, the daily-stop and close buttons below.
void BuildCheckPopup(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    GameObject* frame = Placed("Frame", &root, {0.5f, 0.5f}, {0, 0}, {900, 600});
    Panel(frame, FrameColor);
    auto* popup = root.AddComponent<UINoticeCheckPopup>();
    // The page area is 860 wide in a 900 frame, 20 free on each side. It starts 20 below the top
    // and is 500 high, which leaves 80 of the 600 for the buttons.
    popup->ParentObject = Placed("Page", frame, {0.5f, 1}, {0, -20}, {860, 500});
    // Only the template's name is stored; no page is created here.
    popup->WebView = PageTemplate;
    const ButtonParts stop = PushButton("Button_DailyStop", frame, {-150, 24}, NoColor);
    stop.label->SetText(TextManager::Instance().GetText("ui_notice_dailystop"));
    popup->Button_DailyStop = stop.button;
    const ButtonParts close = PushButton("Button_Close", frame, {150, 24}, YesColor);
    close.label->SetText(TextManager::Instance().GetText("ui_notice_close"));
    popup->Button_Close = close.button;
}

// A full-screen shell without visible parts of its own: it holds an empty container and the name
// of the popup template to use.
void BuildNoticePopup(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    auto* window = root.AddComponent<UINoticePopup>();
    window->Window = Stretched("Window", &root);
    window->NoticePopupObject = CheckPopupTemplate;
}

constexpr const char* EventItemTemplate = "UI/CommonUI/UINotice_List_ItemEvent";
constexpr const char* NormalItemTemplate = "UI/CommonUI/UINotice_List_ItemNormal";

// One entry of a list. Both item kinds share this layout, so Item must have the fields On, Off,
// Text_SubName_1, Text_SubName_2 and NoticeMark.
template <class Item> void BuildItem(GameObject& root)
{
    RectTransform& rt = RectTransform::Of(root);
    // Both anchors are the same point, so the size set next is absolute and does not stretch with
    // the parent.
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetSizeDelta({250, 68});
    root.AddComponent<engine::ui::Button>();
    auto* item = root.AddComponent<Item>();
    GameObject* on = Stretched("On", &root);
    ButtonFace(on, YesColor);
    GameObject* off = Stretched("Off", &root);
    ButtonFace(off, TitleColor);
    // On and Off cover the same area, so just one may be active; an entry starts in its Off look.
    on->SetActive(false);
    item->On = on;
    item->Off = off;
    // The title line in the upper half, the second line in the lower half (a rect's pivot is its
    // anchor, so each offset is the gap to its own edge).
    for (GameObject* look : {on, off})
    {
        // Each pass adds one label to each list, so index 0 belongs to On and index 1 to Off. A
        // text must be set on both or it changes when the look switches. In the height of 68 the
        // first line takes 6 to 34 from the top and the second 42 to 62, so they do not overlap.
        item->Text_SubName_1.emplace_back(
            Label(Placed("Text_SubName_1", look, {0.5f, 1}, {0, -6}, {230, 28}), "Text", 20, TextAnchor::MiddleCenter));
        item->Text_SubName_2.emplace_back(
            Label(Placed("Text_SubName_2", look, {0.5f, 0}, {0, 6}, {230, 20}), "Text", 15, TextAnchor::MiddleCenter));
    }
    // A child of the entry and not of either look, so the mark does not depend on which of them is
    // active.
    GameObject* mark = Placed("NoticeMark", &root, {1, 1}, {-10, -10}, {20, 20});
    item->NoticeMark = mark->AddComponent<UICommonContentNotice>();
}

// One tab's panel: the entry list on the left, the page area on the right.
template <class List> void BuildTabPanel(GameObject* parent, const char* name, const char* itemTemplate)
{
    GameObject* panel = Stretched(name, parent);
    // Used for both the view and its content, so the content starts exactly as large as the
    // visible area.
    const engine::Vector2 listSize{270, 560};
    GameObject* view = Placed("List", panel, {0, 1}, {20, -20}, listSize);
    view->AddComponent<engine::ui::Image>()->SetColor(Theme::Shade(0.25f));
    view->AddComponent<engine::ui::Mask>();
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = GameObject::Create("Content", view);
    RectTransform& contentRect = RectTransform::Of(*content);
    contentRect.SetAnchors({0, 1}, {0, 1});
    // With the pivot at the top left, a change of the content's height moves its lower edge and
    // leaves the first entry in place.
    contentRect.SetPivot({0, 1});
    contentRect.SetSizeDelta(listSize);
    scroll->SetContent(&contentRect);
    scroll->SetViewport(&RectTransform::Of(*view));
    // The list ends at 20 + 270 = 290, so 310 leaves a gap of 20. The page then ends at 310 + 880
    // = 1190, again 20 short of the body's 1210.
    GameObject* target = Placed("TargetPanel", panel, {0, 1}, {310, -20}, {880, 560});
    auto* list = view->AddComponent<List>();
    list->ContentWindow = &contentRect;
    list->SlotObject = itemTemplate;
    // Seven entries of height 68 take 476 of the view's 560, which leaves 84 for gaps.
    list->ScrollableMaxItemCount = 7;
    list->TargetPanel = target;
    list->UniWebItem = PageTemplate;
}

// The board: a row of tabs, a body with one panel per tab, and the two buttons at the top right.
void BuildBoard(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Panel(&root, FrameColor);
    GameObject* tabs = Placed("Tabs", &root, {0, 1}, {20, -20}, {600, 60});
    GameObject* body = Placed("Body", &root, {0, 1}, {0, -90}, {1210, 600});
    // The order of these two calls is the panels' child order, and Windows below relies on it:
    // event first, normal second. The names and captions of the tabs follow the same order.
    BuildTabPanel<UINotice_List_Event>(body, "Window_Event", EventItemTemplate);
    BuildTabPanel<UINotice_List_Normal>(body, "Window_Normal", NormalItemTemplate);
    const char* names[] = {"Tab_Event", "Tab_Notice"};
    const char* captions[] = {"ui_notice_tab_event", "ui_notice_tab_notice"};
    for (int i = 0; i < 2; ++i)
    {
        // Tabs are 200 apart and 190 wide, so the second starts at 200 with a gap of 10 after the
        // first.
        GameObject* o = Placed(names[i], tabs, {0, 0.5f}, {200.0f * static_cast<float>(i), 0}, {190, 56});
        o->AddComponent<engine::ui::Button>();
        auto* tab = o->AddComponent<UINotice_ButtonTab>();
        // Matches the position of the tab's panel in the board's Windows: 0 is the event panel, 1
        // the normal one.
        tab->Index = i;
        GameObject* on = Stretched("On", o);
        ButtonFace(on, YesColor);
        GameObject* off = Stretched("Off", o);
        ButtonFace(off, NoColor);
        Label(o, "Text", 22, TextAnchor::MiddleCenter)->SetText(TextManager::Instance().GetText(captions[i]));
        // Every tab starts in its Off look; none is preselected here.
        on->SetActive(false);
        tab->On = on;
        tab->Off = off;
    }
    GameObject* social = Placed("Button_Facebook", &root, {1, 1}, {-140, -20}, {120, 56});
    ButtonFace(social, TitleColor);
    Label(social, "Text", 20, TextAnchor::MiddleCenter)->SetText(TextManager::Instance().GetText("ui_notice_social"));
    social->AddComponent<engine::ui::Button>();
    social->AddComponent<UINotice_Button_Facebook>();
    GameObject* close = Placed("Button_Close", &root, {1, 1}, {-8, -8}, {48, 48});
    ButtonFace(close, NoColor);
    Label(close, "Text", 28, TextAnchor::MiddleCenter)->SetText("X");
    close->AddComponent<engine::ui::Button>();
    close->AddComponent<UIWindowBackButton>();
    auto* board = root.AddComponent<UINotice_Window>();
    // The body must have both panels by now, as they are fetched by child index. A panel inserted
    // before them would shift what each tab index means.
    board->Windows = {body->GetChild(0), body->GetChild(1)};
}

} // namespace

void RegisterNoticeTemplates()
{
    engine::Templates::Register(EventItemTemplate, BuildItem<UINotice_List_ItemEvent>);
    engine::Templates::Register(NormalItemTemplate, BuildItem<UINotice_List_ItemNormal>);
    // The window names come from the window classes and get the "UI/" prefix here, so renaming a
    // window there changes its template name too.
    engine::Templates::Register("UI/" + std::string(UINotice_Window::WindowName), BuildBoard);
    engine::Templates::Register(PageTemplate, BuildPage);
    engine::Templates::Register(CheckPopupTemplate, BuildCheckPopup);
    engine::Templates::Register("UI/" + std::string(UINoticePopup::WindowName), BuildNoticePopup);
}
