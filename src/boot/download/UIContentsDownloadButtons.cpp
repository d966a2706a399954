/*
 * Builds the content download window and its quality popup in code and registers both builders as
 * named templates. When a template is instantiated, its builder receives the root object, adds the
 * children and components, and stores pointers to some of them in public fields, through which the
 * components reach their texts and images later. The buttons of both layouts come from one helper
 * that gives them face, caption and behaviour. Registration has to come before the first
 * instantiate of these names.
 */
#include "boot/download/UIContentsDownloadButtons.h"

#include "boot/download/UIContentsDownload_Button_ProfileNext.h"
#include "boot/download/UIContentsDownload_Button_ProfilePrev.h"
#include "boot/download/UIContentsDownload_Button_NextTip.h"
#include "boot/download/UIContentsDownload_Popup01_Button_Low.h"
#include "boot/download/UIContentsDownload_Popup01_Button_High.h"
#include "boot/download/UIContentsDownload_Popup01_Button_Close.h"

#include <memory>
#include <string>

#include "boot/download/ContentList.h"
#include "boot/download/UIContentsDownload.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBase.h"

namespace
{

using engine::GameObject;
using engine::ui::TextAnchor;
using namespace ui_template;

// Places a button relative to the parent's centre and returns its behaviour component B, so that a
// caller can go on to fill B's fields.
template <class B> B* Button(GameObject* parent, const char* name, engine::Vector2 position, engine::Vector2 size,
                             const char* caption)
{
    GameObject* o = Placed(name, parent, {0.5f, 0.5f}, position, size);
    ButtonFace(o, TitleColor);
    o->AddComponent<engine::ui::Button>();
    // The caption becomes a child text object, which is how BuildQualityPopup finds it again to
    // fill the Label of a quality button.
    Label(o, "Text", 24, TextAnchor::MiddleCenter)->SetText(caption);
    return o->AddComponent<B>();
}

void BuildWindow(GameObject& root)
{
    engine::ui::RectTransform::Of(root).StretchToParent();
    // The whole screen's ground, not a framed panel.
    Fill(&root, FrameColor, true);
    auto* window = root.AddComponent<UIContentsDownload>();
    // Anchor {1, 0} is the lower right corner, so the offset {-16, 16} moves the text inward from
    // both edges.
    window->Version = Label(Placed("Version", &root, {1, 0}, {-16, 16}, {320, 32}), "Text", 20, TextAnchor::LowerRight);
    window->ProfileImage = Placed("ProfileImage", &root, {0.5f, 0.5f}, {0, 80}, {320, 320})->AddComponent<engine::ui::Image>();
    Button<UIContentsDownload_Button_ProfilePrev>(&root, "ProfilePrev", {-220, 80}, {64, 64}, "<");
    Button<UIContentsDownload_Button_ProfileNext>(&root, "ProfileNext", {220, 80}, {64, 64}, ">");
    Button<UIContentsDownload_Button_NextTip>(&root, "NextTip", {560, -300}, {96, 48}, "Tip");

    // Shares its anchor and offset with ProgressWindow below, so the two overlap when both are
    // active. The window gets a pointer to each.
    window->FileCheckWindow = Placed("FileCheckWindow", &root, {0.5f, 0}, {0, 120}, {800, 48});
    Label(window->FileCheckWindow, "Text", 24, TextAnchor::MiddleCenter)->SetText("...");

    GameObject* progress = Placed("ProgressWindow", &root, {0.5f, 0}, {0, 120}, {800, 96});
    window->ProgressWindow = progress;
    GameObject* gauge = Placed("ProgressBar", progress, {0.5f, 1}, {0, 0}, {800, 24});
    Panel(gauge, TitleColor);
    gauge->AddComponent<engine::ui::Scrollbar>();
    window->ProgressBar = gauge->AddComponent<UIProgressBarBase>();
    window->ProgressRate =
        Label(Placed("ProgressRate", progress, {0, 0}, {0, 0}, {300, 40}), "Text", 22, TextAnchor::MiddleLeft);
    window->DownloadSpeed =
        Label(Placed("DownloadSpeed", progress, {1, 0}, {0, 0}, {300, 40}), "Text", 22, TextAnchor::MiddleRight);
}

void BuildQualityPopup(GameObject& root)
{
    engine::ui::RectTransform::Of(root).StretchToParent();
    // The popup has no window class of its own; its behaviour lies in the three buttons.
    root.AddComponent<UIWindowBase>();
    GameObject* frame = Placed("Frame", &root, {0.5f, 0.5f}, {0, 0}, {640, 320});
    Panel(frame, FrameColor);
    // The question over the two choices. A first start asks before the text tables are
    // downloaded, so the title has its own words when the table has none.
    GameObject* title = Placed("Title", frame, {0.5f, 1}, {0, -20}, {520, 56});
    std::string question = TextManager::Instance().GetText("ui_contentsdownload_quality");
    if (question.empty())
        question = "Choose the quality of the game's data";
    Label(title, "Text", 28, TextAnchor::MiddleCenter)->SetText(question);
    auto* low = Button<UIContentsDownload_Popup01_Button_Low>(frame, "Low", {-150, -40}, {260, 96}, "Low");
    // Without this pointer the button drops the list it is sent, and the caption stays the plain
    // "Low".
    low->Label = low->GameObject().GetComponentInChildren<engine::ui::Text>();
    auto* high = Button<UIContentsDownload_Popup01_Button_High>(frame, "High", {150, -40}, {260, 96}, "High");
    high->Label = high->GameObject().GetComponentInChildren<engine::ui::Text>();
    // The frame reaches 320 by 160 from its centre, so {290, 130} lies in its upper right corner.
    Button<UIContentsDownload_Popup01_Button_Close>(frame, "Close", {290, 130}, {48, 48}, "X");
}

} // namespace

void RegisterContentDownloadTemplates()
{
    engine::Templates::Register("UI/UIContentsDownload", BuildWindow);
    // The name comes from the window's own constant, so the registered name follows any change to
    // it.
    engine::Templates::Register(std::string("UI/") + UIContentsDownload::QualityPopup, BuildQualityPopup);
    // Until the title window exists, an empty layer stands where the download hands over.
    if (!engine::Templates::Exists("UI/UIIntro"))
        engine::Templates::Register("UI/UIIntro", [](GameObject& root) { engine::ui::RectTransform::Of(root).StretchToParent(); });
}
