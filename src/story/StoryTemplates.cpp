#include "story/StoryTemplates.h"

#include <string>

#include "core/MessageManager.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "story/StoryScreenTemplates.h"
#include "story/UIStoryScript_List.h"
#include "story/UIStoryStript_List_Item.h"
#include "story/UIStoryViewer.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UICommonMoveImage.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBase.h"
#include "ui/kit/Theme.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Label;
using ui_template::Fill;
using ui_template::Placed;
using ui_template::Stretched;

constexpr const char* ScriptItemTemplate = "UI/CommonUI/UIStoryStript_List_Item";
// Deep blue-grey panels with a warm-gold trim; the dialogue box is a light parchment plate so
// that the dark line colour of the story reads on it.
constexpr const char* TextBoxSprite = "Sprites/story_textbox";

engine::ui::Button* ButtonAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                             const std::string& label, engine::ui::Text** text = nullptr,
                             engine::ui::Image** image = nullptr)
{
    GameObject* o = Placed(name, parent, anchor, position, size);
    engine::ui::Image* fill = ui_template::ButtonFace(o, Theme::Slate);
    engine::ui::Text* t = Label(o, "Text", 20, TextAnchor::MiddleCenter);
    t->SetText(label);
    if (text != nullptr)
        *text = t;
    if (image != nullptr)
        *image = fill;
    return o->AddComponent<engine::ui::Button>();
}

// A character's figure is 1000 × 1000 stage units (more with its position entry); the
// figures' art is a standing figure 5 wide by 9 high. The slot draws those units at
// `FigureHeight` screen units high, in the art's proportions, so a figure stands whole from
// the screen's bottom edge to below the top buttons, behind the dialogue box.
constexpr float FigureHeight = 600.0f;
constexpr float FigureArtAspect = 500.0f / 900.0f;
constexpr Vector2 FigureScale{FigureHeight / 1000.0f * FigureArtAspect, FigureHeight / 1000.0f};

UICommonMoveImage* Character(const char* name, GameObject* stage, float x)
{
    GameObject* o = Placed(name, stage, {0.5f, 0}, {x, 0}, {1000, 1000});
    o->Transform().SetLocalScale({FigureScale.x, FigureScale.y, 1.0f});
    auto* widget = o->AddComponent<UICommonMoveImage>();
    // The figure's images sit at the holder's origin: the slot's centre.
    GameObject* window = Stretched("Window", o);
    window->SetActive(false);
    widget->Window = window;
    return widget;
}

void BuildViewer(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    TextManager& texts = TextManager::Instance();
    // The viewer wakes after its template is built, so the parts are in place when it
    // fills its lists of characters and portraits.
    root.SetActive(false);
    auto* viewer = root.AddComponent<UIStoryViewer>();
    const auto at = [viewer](TargetTag tag) -> engine::Ref<GameObject>& {
        return viewer->TargetObjects[static_cast<size_t>(tag)];
    };

    GameObject* stage = Stretched("Stage", &root);
    Fill(stage, {0, 0, 0, 1});
    story_template::BuildStageLayers(stage, viewer->TargetObjects);

    // The dialogue box: the speaker's plate and name, the line, and the caret.
    story_template::BuildTextBox(&root, viewer->TargetObjects);
    // The caret lies over the box's corner, outside it, so that it keeps its colour.
    GameObject* caret = Placed("Carot", &root, {0.5f, 0}, {570, 40}, {24, 24});
    Fill(caret, Theme::Gold);
    caret->SetActive(false);
    viewer->Carot = caret;

    // The half-body portraits over the box's corners.
    story_template::BuildPortraits(&root, viewer->TargetObjects);

    // The tap area under the controls, the cover and the black screen.
    GameObject* next = Stretched("NextButton", &root);
    Fill(next, {0, 0, 0, 0}, true);
    viewer->NextButton = next->AddComponent<engine::ui::Button>();
    GameObject* cover = Stretched("ScreenChange", &root);
    Fill(cover, {0, 0, 0, 0});
    cover->SetActive(false);
    at(TargetTag::ScreenChange) = cover;

    GameObject* rightTop = Placed("RightTop_UI", &root, {1, 1}, {-16, -16}, {560, 56});
    viewer->RightTop_UI = rightTop;
    GameObject* multi = Placed("Multy_UI", rightTop, {1, 0.5f}, {0, 0}, {560, 56});
    viewer->Multy_UI = multi;
    engine::ui::Text* autoText = nullptr;
    engine::ui::Image* autoImage = nullptr;
    viewer->AutoButton = ButtonAt("AutoButton", multi, {0, 0.5f}, {0, 0}, {130, 48}, texts.GetText("ui_story_auto"),
                                  &autoText, &autoImage);
    viewer->AutoText = autoText;
    autoText->SetColor(UIStoryViewer::AutoTextColor);
    viewer->AutoImage = autoImage;
    viewer->AutoSprite = {"UIResource/story_auto_on", "UIResource/story_auto_off"};
    viewer->ScriptButton =
        ButtonAt("ScriptButton", multi, {0, 0.5f}, {145, 0}, {130, 48}, texts.GetText("ui_story_log"));
    viewer->SkipButton = ButtonAt("SkipButton", multi, {0, 0.5f}, {290, 0}, {130, 48}, texts.GetText("ui_skip"));
    GameObject* single = Placed("Single_UI", rightTop, {1, 0.5f}, {0, 0}, {130, 48});
    single->SetActive(false);
    viewer->Single_UI = single;
    viewer->SingleSkipButton =
        ButtonAt("SingleSkipButton", single, {0.5f, 0.5f}, {0, 0}, {130, 48}, texts.GetText("ui_skip"));

    GameObject* black = Stretched("BlackScreen", &root);
    viewer->BlackScreen = Fill(black, {0, 0, 0, 1});
    root.SetActive(true);
}

void BuildScriptItem(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({960, 140});
    Fill(&root, Theme::Panel);
    auto* item = root.AddComponent<UIStoryStript_List_Item>();
    GameObject* portrait = Placed("Portrait", &root, {0, 0.5f}, {10, 0}, {120, 120});
    item->Portrait = portrait;
    item->Image_Portrait = Fill(portrait, {1, 1, 1, 1});
    // A line without a portrait (the narrator's) leaves the portrait's place empty rather
    // than showing a blank box there.
    GameObject* noImage = Placed("NoImage", &root, {0, 0.5f}, {10, 0}, {120, 120});
    item->NoImage = noImage;
    GameObject* talker = Placed("TMP_Talker", &root, {0, 1}, {150, -8}, {780, 34});
    item->TMP_Talker = Label(talker, "Text", 22, TextAnchor::MiddleLeft);
    item->TMP_Talker->SetColor(Theme::Gold);
    GameObject* talk = Placed("TMP_Talk", &root, {0, 1}, {150, -46}, {780, 86});
    item->TMP_Talk = Label(talk, "Text", 20, TextAnchor::UpperLeft);
}

void BuildScript(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    GameObject* dim = Stretched("Dim", &root);
    Fill(dim, {0, 0, 0, 0.6f}, true);
    GameObject* frame = Placed("Frame", &root, {0.5f, 0.5f}, {0, 0}, {1000, 660});
    ui_template::PanelFace(frame, Theme::Panel);
    GameObject* body = Placed("Body", frame, {0.5f, 0.5f}, {0, 0}, {996, 656});

    GameObject* view = Placed("ScriptList", body, {0.5f, 0.5f}, {0, -20}, {980, 600});
    view->AddComponent<engine::ui::Mask>();
    Fill(view, {0, 0, 0, 0}, true);
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = GameObject::Create("Content", view);
    RectTransform& contentRect = RectTransform::Of(*content);
    contentRect.SetAnchors({0, 1}, {0, 1});
    contentRect.SetPivot({0, 1});
    contentRect.SetSizeDelta({980, 600});
    scroll->SetContent(&contentRect);
    scroll->SetViewport(&RectTransform::Of(*view));
    auto* list = view->AddComponent<UIStoryScript_List>();
    list->ContentWindow = &contentRect;
    list->SlotObject = ScriptItemTemplate;
    list->ScrollableMaxItemCount = 4;

    engine::ui::Button* close = ui_template::CloseButton(frame);
    close->OnClick().AddListener([] { MessageManager::SendMessage(MessageID::Call_UI_Pop); });
}

} // namespace

void RegisterStoryTemplates()
{
    engine::Templates::Register("UI/UIStoryViewer", BuildViewer);
    RegisterStoryScreenTemplates();
    engine::Templates::Register("UI/UIStoryScript", BuildScript);
    engine::Templates::Register(ScriptItemTemplate, BuildScriptItem);
}

void story_template::BuildStageLayers(GameObject* stage, StageTargets& targets)
{
    const auto at = [&targets](TargetTag tag) -> engine::Ref<GameObject>& { return targets[static_cast<size_t>(tag)]; };
    GameObject* background = Stretched("Background", stage);
    Fill(background, {1, 1, 1, 1});
    background->SetActive(false);
    at(TargetTag::Background) = background;
    GameObject* camera = Stretched("Camera", stage);
    at(TargetTag::Camera) = camera;
    at(TargetTag::Left) = &Character("Left", stage, -360)->GameObject();
    at(TargetTag::Center) = &Character("Center", stage, 0)->GameObject();
    at(TargetTag::Right) = &Character("Right", stage, 360)->GameObject();
    GameObject* ecg = Stretched("ECG", stage);
    Fill(ecg, {1, 1, 1, 1});
    ecg->SetActive(false);
    at(TargetTag::ECG) = ecg;
}

void story_template::BuildTextBox(GameObject* parent, StageTargets& targets)
{
    GameObject* box = Placed("TextBox", parent, {0.5f, 0}, {0, 16}, {1200, 200});
    // Every image of the box turns white when a line starts, so each image's colour is its
    // picture's: the box is the pack's parchment plate, and the speaker's plate the pack's
    // dark panel, under the light speaker name.
    Fill(box, {1, 1, 1, 1})->SetSprite(TextBoxSprite);
    targets[static_cast<size_t>(TargetTag::TextBox)] = box;
    GameObject* plate = Placed("TalkerPlate", box, {0, 1}, {40, 24}, {260, 48});
    Fill(plate, {1, 1, 1, 1})->SetSprite("Sprites/panel");
    engine::ui::Text* talker = Label(plate, "Talker", 24, TextAnchor::MiddleCenter);
    talker->SetText({});
    GameObject* talkArea = Placed("TalkArea", box, {0.5f, 0.5f}, {0, -12}, {1120, 140});
    Label(talkArea, "Talk", 26, TextAnchor::UpperLeft)->SetText({});
}

void story_template::BuildPortraits(GameObject* parent, StageTargets& targets)
{
    GameObject* portraitLeft = Placed("Portrait_Left", parent, {0, 0}, {20, 200}, {360, 420});
    Fill(portraitLeft, {1, 1, 1, 1});
    portraitLeft->SetActive(false);
    targets[static_cast<size_t>(TargetTag::Portrait_Left)] = portraitLeft;
    GameObject* portraitRight = Placed("Portrait_Right", parent, {1, 0}, {-20, 200}, {360, 420});
    Fill(portraitRight, {1, 1, 1, 1});
    portraitRight->SetActive(false);
    targets[static_cast<size_t>(TargetTag::Portrait_Right)] = portraitRight;
}
