/*
 * Builds the mail popup and its rows in code and registers both builders under template names.
 * BuildMail lays out the guide, the scrolling list and the buttons, and wires the components to
 * the objects they control; BuildRow does the same for one mail. The two meet only through the row
 * template's name, which the list receives as a string. RegisterMailTemplates has to run before
 * either name is instantiated.
 */
#include "missions/UIMail.h"

#include "missions/UIMailMessage.h"
#include "missions/UIMailMessageList.h"
#include "missions/UIMailWindow.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/UIMail_Button_AllReceive.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonIllustImage.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonSpeechNPC.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/kit/WidgetParts.h"
#include "ui/UIWindowBackButton.h"
#include "ui/kit/Rewards.h"
#include "ui/kit/Theme.h"

// Templates -------------------------------------------------------------------------------------

namespace
{

using engine::GameObject;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Fill;
using ui_template::Label;
using ui_template::Placed;
using ui_template::Stretched;

constexpr const char* RowTemplate = "UI/CommonUI/UIMailMessage";
// Sets both the number of cells built per row and the width of the group that holds them.
constexpr int RewardSlots = 5;
constexpr float RewardScale = 0.6f; // of the 110-wide common cell
// A scaled cell is 110 * 0.6 = 66 wide, so a pitch of 72 leaves a gap of 6.
constexpr float RewardPitch = 72.0f;
constexpr float GuideScale = 0.46f;
constexpr float ListWidth = 760.0f;

void BuildRow(GameObject& root)
{
    RectTransform& rect = RectTransform::Of(root);
    // Anchor and pivot both sit at the top left, so a row's position is measured from its parent's
    // top-left corner.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    // The row is 8 units lower than the list's row height, which leaves a gap between rows stacked
    // at that height.
    rect.SetSizeDelta({ListWidth, UIMailMessageList::MailBoxHeight - 8});
    Fill(&root, Theme::InnerPanel);
    auto* row = root.AddComponent<UIMailMessage>();
    // One line, cut at the box's edge: a long subject (raw markup included, shown as typed)
    // would otherwise wrap over the content line below.
    GameObject* titleBox = Placed("TitleBox", &root, {0, 1}, {14, -8}, {220, 30});
    titleBox->AddComponent<engine::ui::Mask>();
    row->Title = kit::TextAt("Title", titleBox, {0, 0.5f}, {0, 0}, {220, 30}, 22, TextAnchor::MiddleLeft);
    row->Title->SetWrap(false);
    row->Content = kit::TextAt("Content", &root, {0, 1}, {14, -40}, {220, 40}, 16, TextAnchor::UpperLeft);
    row->TimeRemaining = kit::TextAt("TimeRemaining", &root, {0, 0}, {14, 6}, {300, 24}, 16);
    // The reward cells keep their own layout (icon and count placed for the full-size cell)
    // and are drawn scaled down, side by side, between the texts and the receive button.
    GameObject* rewards = Placed("RewardInfos", &root, {1, 0.5f}, {-158, 0}, {RewardSlots * RewardPitch, 70});
    for (int i = 0; i < RewardSlots; ++i)
    {
        GameObject* o = engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", rewards);
        // Without the slot template the row is still built, only with fewer reward cells.
        if (o == nullptr)
            break;
        RectTransform& slot = RectTransform::Of(*o);
        slot.SetAnchors({0, 0.5f}, {0, 0.5f});
        // With the pivot on the left, the cell shrinks towards its left edge, so the cells start
        // exactly at 0, 72, 144, 216 and 288.
        slot.SetPivot({0, 0.5f});
        slot.SetAnchoredPosition({RewardPitch * static_cast<float>(i), 0});
        o->Transform().SetLocalScale({RewardScale, RewardScale, 1});
        row->RewardInfos.emplace_back(o->GetComponent<UICommonRewardSlot>());
    }
    GameObject* receive = Placed("ReceiveButton", &root, {1, 0.5f}, {-12, 0}, {130, 56});
    ui_template::ButtonFace(receive, Theme::PrimaryButton);
    Label(receive, "Text", 20, TextAnchor::MiddleCenter)->SetText(kit::Text("ui_mail_receive"));
    row->ReceiveButton = receive->AddComponent<engine::ui::Button>();
}

void BuildMail(GameObject& root)
{
    GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    GameObject* frame = ui_template::DialogFrame(root, &titleWindow, &title, &text, {1140, 620});
    title->SetText(kit::Text("ui_mail_title"));
    // The dialog frame comes with a body text, which this window doesn't use, so it is hidden.
    text->GameObject().SetActive(false);
    auto* window = root.AddComponent<UIMailWindow>();

    // The guide on the left, her line under her.
    GameObject* guide = Placed("Guide", frame, {0, 0}, {16, 16}, {300, 520});
    // Her animated illustration (900 units tall, its root at her feet) stands on the speech
    // box, scaled down to the panel.
    GameObject* illust = Placed("NPCIllust", guide, {0.5f, 0}, {0, 90}, {300 / GuideScale, 430 / GuideScale});
    illust->Transform().SetLocalScale({GuideScale, GuideScale, 1});
    window->NPCIllust = UICommonIllustImage::AddTo(*illust);
    // Skipped when the illustration has no figure. The bottom-centre anchor puts her feet on the
    // lower edge of the area.
    if (GameObject* figure = window->NPCIllust->Illustration.Get())
    {
        RectTransform& at = RectTransform::Of(*figure);
        at.SetAnchors({0.5f, 0}, {0.5f, 0});
        at.SetAnchoredPosition({0, 0});
    }
    GameObject* speech = Placed("Speech", guide, {0.5f, 0}, {0, 0}, {300, 90});
    Fill(speech, Theme::Dim);
    auto* npc = guide->AddComponent<UICommonSpeechNPC>();
    npc->NPCName = UIMailWindow::GuideIllust;
    npc->TMP_Speech = Label(speech, "Text", 18, TextAnchor::MiddleCenter);
    npc->IllustImage = window->NPCIllust;
    window->NPC = npc;

    // The list on the right.
    GameObject* view = Placed("MailList", frame, {1, 1}, {-20, -76}, {ListWidth, 460});
    // Cuts off the rows that scroll past the view's edges.
    view->AddComponent<engine::ui::Mask>();
    Fill(view, engine::Color::Clear(), true);
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = GameObject::Create("MailListContent", view);
    RectTransform& contentRect = RectTransform::Of(*content);
    contentRect.SetAnchors({0, 1}, {0, 1});
    contentRect.SetPivot({0, 1});
    // Only the width is fixed here; the height starts at 0 because there are no rows yet.
    contentRect.SetSizeDelta({ListWidth, 0});
    scroll->SetContent(&contentRect);
    scroll->SetViewport(&RectTransform::Of(*view));
    // A child of the view and not of the content, so the notice stays in place and doesn't depend
    // on the content's height.
    GameObject* noMail = Stretched("NoMail", view);
    Label(noMail, "Text", 24, TextAnchor::MiddleCenter)->SetText(kit::Text("ui_mail_empty"));
    auto* list = view->AddComponent<UIMailMessageList>();
    // The list gets the name, not an object, so it has to match the one registered with BuildRow.
    list->SlotObject = RowTemplate;
    list->ContentWindow = &contentRect;
    list->NoMail = noMail;

    GameObject* all = Placed("Button_AllReceive", frame, {1, 0}, {-20, 16}, {220, 60});
    Fill(all, engine::Color::Clear(), true);
    auto* button = all->AddComponent<UIMail_Button_AllReceive>();
    button->Enable = kit::Look("Enable", all, Theme::PrimaryButton, kit::Text("ui_mail_receive_all"));
    button->Disable = kit::Look("Disable", all, Theme::Slate, kit::Text("ui_mail_receive_all"));
    // Both looks belong to the same button and carry the same text, so one is hidden; the button
    // starts out enabled.
    button->Disable->SetActive(false);
    button->Button = all->AddComponent<engine::ui::Button>();

    auto* close = ui_template::CloseButton(frame);
    close->GameObject().AddComponent<UIWindowBackButton>()->Button = close;
}

} // namespace

void RegisterMailTemplates()
{
    engine::Templates::Register(RowTemplate, BuildRow);
    // The key is built from PopupName, so the template follows if that name changes.
    engine::Templates::Register("UI/" + std::string(UIMailWindow::PopupName), BuildMail);
}
