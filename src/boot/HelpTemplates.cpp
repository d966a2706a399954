/*
 * Builds the help window and the rows of its title list, each through one function that fills an
 * empty root object. The two meet in a single string: the window's list component receives the row
 * template's name, and the same name is registered for the row builder. Children are created
 * before the components' fields are set, since those fields hold pointers to them.
 */
#include "boot/HelpTemplates.h"

#include "boot/UIHelp_ListTab.h"
#include "boot/UIHelp_List_ItemTab.h"
#include "boot/UIHelp_Panel.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBackButton.h"
#include "ui/UIWindowBase.h"
#include "ui/kit/Theme.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using namespace ui_template;

constexpr const char* ItemTemplate = "UI/CommonUI/UIHelp_List_ItemTab";

// The two children cover the same area and stand for the two states of a row; a new row starts
// with Off showing. Both are handed to the item component, which needs them to switch.
void BuildItem(GameObject& root)
{
    RectTransform& rt = RectTransform::Of(root);
    // Both anchors sit on one corner, so the size below is the row's real size and does not
    // stretch with the parent.
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetSizeDelta({250, 52});
    root.AddComponent<engine::ui::Button>();
    auto* item = root.AddComponent<UIHelp_List_ItemTab>();
    GameObject* on = Stretched("On", &root);
    Panel(on, YesColor);
    GameObject* off = Stretched("Off", &root);
    Panel(off, TitleColor);
    on->SetActive(false);
    item->On = on;
    item->Off = off;
    // Each look carries its own label, so a title has to be written to both. The order is fixed by
    // this loop: index 0 belongs to On, index 1 to Off.
    for (GameObject* look : {on, off})
        item->TMPs_Name.emplace_back(Label(look, "TMP_Name", 22, TextAnchor::MiddleCenter));
}

void BuildHelp(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    GameObject* frame = Placed("Frame", &root, {0.5f, 0.5f}, {0, 0}, {1100, 620});
    Panel(frame, FrameColor);

    // The title list: a scrolled view whose content grows with the rows.
    const Vector2 listSize{270, 580};
    // The widths depend on each other: 20 + 270 + 20 = 310, the page's x offset, and 310 + 770 +
    // 20 = 1100, the frame's width. A wider list means moving and narrowing the page.
    GameObject* view = Placed("UIHelp_ListTab", frame, {0, 1}, {20, -20}, listSize);
    view->AddComponent<engine::ui::Image>()->SetColor(Theme::Shade(0.25f));
    view->AddComponent<engine::ui::Mask>();
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = GameObject::Create("Content", view);
    RectTransform& contentRect = RectTransform::Of(*content);
    // Anchor and pivot share the top-left corner, so a change of size leaves that corner in place.
    contentRect.SetAnchors({0, 1}, {0, 1});
    contentRect.SetPivot({0, 1});
    contentRect.SetSizeDelta(listSize);
    scroll->SetContent(&contentRect);
    scroll->SetViewport(&RectTransform::Of(*view));
    auto* list = view->AddComponent<UIHelp_ListTab>();
    list->ContentWindow = &contentRect;
    list->SlotObject = ItemTemplate;
    list->ScrollableMaxItemCount = 10;

    // The page: form 1 is a title over a body, form 2 an image over a body.
    GameObject* page = Placed("UIHelp_Panel", frame, {0, 1}, {310, -20}, {770, 580});
    Panel(page, TitleColor);
    auto* panel = page->AddComponent<UIHelp_Panel>();
    GameObject* form1 = Stretched("Type_1", page);
    panel->TMP_Title = Label(Placed("TMP_Title", form1, {0.5f, 1}, {0, -30}, {720, 50}), "Text", 30,
                             TextAnchor::MiddleCenter);
    engine::ui::Text* body1 =
        Label(Placed("TMP_Explain", form1, {0.5f, 1}, {0, -330}, {720, 480}), "Text", 22, TextAnchor::UpperLeft);
    body1->SetWrap(true);
    GameObject* form2 = Stretched("Type_2", page);
    engine::ui::Image* image0 = Placed("Image_Frame", form2, {0.5f, 1}, {0, -170}, {700, 300})
                                    ->AddComponent<engine::ui::Image>();
    image0->SetColor(Theme::Shade(0.25f));
    engine::ui::Image* image1 =
        Placed("Image_Help", form2, {0.5f, 1}, {0, -170}, {680, 280})->AddComponent<engine::ui::Image>();
    engine::ui::Text* body2 =
        Label(Placed("TMP_Explain", form2, {0.5f, 1}, {0, -450}, {720, 220}), "Text", 22, TextAnchor::UpperLeft);
    body2->SetWrap(true);
    form2->SetActive(false);
    // Index 0 is form 1 and index 1 is form 2, in this array and in the explain texts. The images
    // do not follow that rule: both belong to form 2, the backing first and the picture second.
    panel->TypeWindow = {form1, form2};
    panel->TMPs_Explain = {body1, body2};
    panel->Images_Help = {image0, image1};

    GameObject* close = Placed("Button_Close", frame, {1, 1}, {-8, -8}, {48, 48});
    Panel(close, NoColor);
    Label(close, "Text", 28, TextAnchor::MiddleCenter)->SetText("X");
    close->AddComponent<engine::ui::Button>();
    close->AddComponent<UIWindowBackButton>();
}

} // namespace

// Only hands over the builders; no object is made here. The order is free, because BuildHelp
// stores the row's name without looking it up.
void RegisterHelpTemplates()
{
    engine::Templates::Register(ItemTemplate, BuildItem);
    engine::Templates::Register("UI/UIHelp", BuildHelp);
}
