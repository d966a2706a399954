/*
 * Builds the title screen and the terms, sign-in and inspection popups in code and registers each
 * builder under "UI/" and its window's name, so that instantiating that name runs the builder on a
 * fresh root object. A builder creates the child objects first, then adds the components that
 * drive them and fills in their references. Captions are looked up while the builder runs, so the
 * texts have to be loaded by then, and nothing here refreshes them after a change of language.
 * Click listeners hold an engine::Ref to their screen and do nothing once it is gone. The
 * developer panels exist only in builds with GC_DEV_TOOLS.
 */
#include "lobby/IntroTemplates.h"

#include <string>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "lobby/LobbyTemplates.h"
#include "lobby/NoticeTemplates.h"
#include "engine/Templates.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/Intro_Title.h"
#include "lobby/UIDirection_Intro.h"
#include "lobby/UIInspection.h"
#include "lobby/UIIntro.h"
#include "lobby/UIIntroTouchToStartButton.h"
#include "lobby/UIIntro_Dev.h"
#include "lobby/UIIntro_SignIn_AccountLink.h"
#include "lobby/UISingIn.h"
#include "lobby/UISingIn_Button_Apple.h"
#include "lobby/UISingIn_Button_Close.h"
#include "lobby/UISingIn_Button_Facebook.h"
#include "lobby/UISingIn_Button_Google.h"
#include "lobby/UISingIn_Button_Guest.h"
#include "lobby/UITermsOfService.h"
#include "lobby/TutorialTemplates.h"
#include "lobby/UITermsOfService_Button_Agree.h"
#include "lobby/UITermsOfService_Button_Close.h"
#include "lobby/UITermsOfService_Button_Terms1.h"
#include "lobby/UITermsOfService_Button_Terms2.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/kit/Theme.h"

namespace
{

using engine::GameObject;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::ButtonParts;
using ui_template::Label;
using ui_template::Panel;
using ui_template::Picture;
using ui_template::Placed;
using ui_template::PushButton;
using ui_template::Stretched;

// The title's picture behind everything and its emblem above the game's name.
constexpr const char* TitleBackground = "UIResource/title_bg";
constexpr const char* TitleEmblem = "Sprites/logo";
// Both clips of the logo, TitleStart and TitleEnd, take this length.
constexpr float TitleClipSeconds = 1.2f;
// The account link button's own picture and the guest's account image on it.
constexpr const char* IntroLinkLook = "Sprites/ui_account_link";
constexpr const char* IntroLinkImage = "Sprites/character_silhouette";

// The type of the same name is written engine::ui::Text in this file to keep it apart from this
// function.
std::string Text(const char* key)
{
    return TextManager::Instance().GetText(key);
}

/// A button whose label shows the text of `key`, with the button component `T` on it.
template <class T>
T* KeyButton(const char* name, GameObject* parent, engine::Vector2 position, engine::Color color, const char* key)
{
    const ButtonParts parts = PushButton(name, parent, position, color);
    parts.label->SetText(Text(key));
    auto* button = parts.button->GameObject().AddComponent<T>();
    // T needs a member named Button that accepts this pointer. It is filled after AddComponent has
    // returned, so code of T that runs inside that call cannot count on it yet.
    button->Button = parts.button;
    return button;
}

/// One state of the logo's animator: the emblem over the game's name.
engine::skeleton::Animator* TitleClip(GameObject* parent, const char* state)
{
    // The state's name serves three times: for the object, for the animator's state and for the
    // clip. Each state gets its own object with its own emblem and words, so the two can be shown
    // and hidden independently.
    GameObject* o = Stretched(state, parent);
    Picture(Placed("Emblem", o, {0.5f, 1.0f}, {0, 0}, {280, 140}), TitleEmblem);
    engine::ui::Text* words =
        Label(Placed("Words", o, {0.5f, 0.0f}, {0, 0}, {640, 64}), "Text", 56, TextAnchor::MiddleCenter);
    words->SetText("GAME CLIENT");
    words->SetColor(Theme::TitleWords);
    auto* animator = o->AddComponent<engine::skeleton::Animator>();
    // The clip's last list is empty: it carries a name and a length but moves nothing, so the
    // state amounts to a wait of TitleClipSeconds.
    animator->AddState(state, engine::skeleton::AnimationClip{state, TitleClipSeconds, false, {}});
    return animator;
}

#ifdef GC_DEV_TOOLS
/// The developer panel of the title: one button per first-play group and one that resets the
/// tutorials. Its labels are developer texts.
GameObject* BuildTutorialTest(GameObject& root, UIIntro& intro)
{
    GameObject* panel = Placed("TutorialTest", &root, {0.5f, 0.0f}, {0, 220}, {1000, 72});
    // The listeners outlive this function and may outlive the screen, so they copy this reference
    // instead of holding on to `intro`; the test inside them then drops a click that comes after
    // the screen is gone.
    engine::Ref<UIIntro> screen = &intro;
    const auto add = [&](int32_t index, const std::string& label, float x)
    {
        const ButtonParts parts = PushButton(("Tutorial" + std::to_string(index)).c_str(), panel, {x, 8},
                                             ui_template::NoColor);
        // The buttons are made narrower than the kit's own size because eight of them share one
        // row.
        RectTransform::Of(parts.button->GameObject()).SetSizeDelta({96, 56});
        parts.label->SetText(label);
        parts.button->OnClick().AddListener([screen, index] {
            if (screen)
                screen->OnClickTutorial(index);
        });
    };
    // A step of 105 leaves 9 units between buttons 96 wide. Group 1 lands at -420 and group 7 at
    // -420 + 105 * 6 = 210, which leaves a wide gap before the reset button at 420.
    for (int32_t group = 1; group <= 7; ++group)
        add(group, std::to_string(group), -420.0f + 105.0f * static_cast<float>(group - 1));
    // The reset goes through the same OnClickTutorial as the groups, so its index must stay
    // outside 1 to 7.
    add(UIIntro::ResetTutorialIndex, "Reset", 420.0f);
    // Nothing shows the panel: the title hides it on its first frame, and so does its template.
    panel->SetActive(false);
    return panel;
}
#endif

/// The account link button at the top right, with the image of each sign-in kind.
void BuildAccountLink(GameObject& root)
{
    GameObject* link = Placed("AccountLink", &root, {1.0f, 1.0f}, {-20, -20}, {96, 96});
    Picture(link, IntroLinkLook, true);
    auto* button = link->AddComponent<UIIntro_SignIn_AccountLink>();
    button->Button = link->AddComponent<engine::ui::Button>();
    GameObject* guest = Placed("Account_Guest", link, {0.5f, 0.5f}, {0, 0}, {72, 72});
    Picture(guest, IntroLinkImage);
    // The image starts hidden and is switched on, if at all, by the call at the end of this
    // function.
    guest->SetActive(false);
    button->AccountImage.emplace_back(guest);
    // The title's first frame already shows the button as the stored sign-in kind has it.
    button->ShowSignInKind();
}

#ifdef GC_DEV_TOOLS
/// The developer account panel at the top left: the account's name and a change button.
void BuildIntroDev(GameObject& root)
{
    GameObject* panel = Placed("UIIntro_Dev", &root, {0.0f, 1.0f}, {20, -20}, {360, 56});
    auto* dev = panel->AddComponent<UIIntro_Dev>();
    dev->AccountName = Label(Placed("AccountName", panel, {0.0f, 0.5f}, {0, 0}, {220, 48}), "Text", 20,
                             TextAnchor::MiddleLeft);
    const ButtonParts change = PushButton("AccountChangeButton", panel, {120, 0}, ui_template::NoColor);
    RectTransform::Of(change.button->GameObject()).SetSizeDelta({120, 48});
    change.label->SetText("Account");
    dev->AccountChangeButton = change.button;
    // As with the tutorial buttons, the listener keeps a reference that can be tested, not a bare
    // pointer to the panel's component.
    engine::Ref<UIIntro_Dev> ref = dev;
    change.button->OnClick().AddListener([ref] {
        if (ref)
            ref->OnClickChangeAccount();
    });
}
#endif

void BuildIntro(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    // The backdrop covers the whole root, so it is told to let the pointer through and leave it to
    // the touch area and the buttons.
    Panel(&root, Theme::TitleBackdrop)->SetRaycastTarget(false);
    Picture(Stretched("Background", &root), TitleBackground);

    GameObject* logo = Placed("Intro_Title", &root, {0.5f, 0.5f}, {0, 120}, {640, 200});
    engine::skeleton::Animator* start = TitleClip(logo, "TitleStart");
    // Both states lie on the same logo area and neither is hidden here; Intro_Title gets both
    // animators and decides which one is seen.
    engine::skeleton::Animator* end = TitleClip(logo, "TitleEnd");
    auto* title = logo->AddComponent<Intro_Title>();
    title->TitleStart = start;
    title->TitleEnd = end;

    // The whole screen is the touch button; its prompt blinks above the bottom edge.
    GameObject* touch = Stretched("TouchToStart", &root);
    // The panel is fully transparent: it draws nothing but gives the full-screen button a surface
    // for the pointer. Unlike the backdrop's, its raycast target is left on.
    Panel(touch, engine::Color::Clear());
    auto* touchButton = touch->AddComponent<engine::ui::Button>();
    touch->AddComponent<UIIntroTouchToStartButton>()->Button = touchButton;
    GameObject* prompt = Placed("Prompt", touch, {0.5f, 0.0f}, {0, 120}, {600, 48});
    engine::ui::Text* promptLabel = Label(prompt, "Text", 32, TextAnchor::MiddleCenter);
    promptLabel->SetText(Text("ui_title_touch_to_start"));

    GameObject* loading = Placed("Loading", &root, {0.5f, 0.0f}, {0, 120}, {600, 48});
    Label(loading, "Text", 28, TextAnchor::MiddleCenter)->SetText(Text("ui_title_loading"));
    // The prompt and the sign-in line share the bottom of the screen, one at a time: both
    // start hidden, so the title's first frame shows neither until the screen asks.
    touch->SetActive(false);
    loading->SetActive(false);

    // The screen component is added once its objects exist, so its members can be filled right
    // away. Touch area and loading line are both inactive by then, and UIIntro holds the
    // references it needs to show them.
    auto* intro = root.AddComponent<UIIntro>();
    intro->TouchToStart = touch;
    intro->Loading = loading;
    intro->Version = Label(Placed("Version", &root, {1.0f, 0.0f}, {-20, 12}, {320, 32}), "Text", 20,
                           TextAnchor::MiddleRight);
    // The link is built after the touch area and so comes later among the root's children. Keep
    // that order, because the touch area covers this corner as well.
    BuildAccountLink(root);
#ifdef GC_DEV_TOOLS
    // The panel's buttons call back into UIIntro, so the component has to exist before they are
    // built. Without GC_DEV_TOOLS the member keeps the value UIIntro gives it.
    intro->TutorialTest = BuildTutorialTest(root, *intro);
    BuildIntroDev(root);
#endif
    auto* direction = root.AddComponent<UIDirection_Intro>();
    // Button here takes the prompt object with the words, not the button component that sits on
    // TouchToStart.
    direction->Button = prompt;
    direction->TouchToStartLabel = promptLabel;
}

void BuildTerms(GameObject& root)
{
    GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    // DialogFrame hands its parts back through the three pointers, which are used straight away
    // below; the frame it returns is the parent for the popup's own buttons.
    GameObject* frame = ui_template::DialogFrame(root, &titleWindow, &title, &text, {720, 420});
    title->SetText(Text("ui_terms_title"));
    text->SetText(Text("ui_terms_info"));
    auto* terms = root.AddComponent<UITermsOfService>();
    // The two page buttons are wider than a dialog button: "Personal Information" is the
    // longest of their captions.
    terms->TermsToggle = &KeyButton<UITermsOfService_Button_Terms1>("Terms1", frame, {-180, 110},
                                                                    ui_template::NoColor, "ui_terms_use")
                             ->GameObject();
    terms->ServiceToggle = &KeyButton<UITermsOfService_Button_Terms2>("Terms2", frame, {180, 110},
                                                                      ui_template::NoColor, "ui_terms_privacy")
                               ->GameObject();
    // With centres at -180 and 180 and a width of 300, the two buttons keep a gap of 60 and end at
    // 330, inside the frame's half width of 360.
    for (GameObject* page : {terms->TermsToggle.Get(), terms->ServiceToggle.Get()})
        RectTransform::Of(*page).SetSizeDelta({300, 56});
    KeyButton<UITermsOfService_Button_Agree>("Agree", frame, {0, 30}, ui_template::YesColor, "ui_terms_agree");
    ui_template::CloseButton(frame)->GameObject().AddComponent<UITermsOfService_Button_Close>();
}

void BuildSignIn(GameObject& root)
{
    GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    GameObject* frame = ui_template::DialogFrame(root, &titleWindow, &title, &text, {720, 420});
    title->SetText(Text("ui_sign_in_title"));
    // The three account services share the upper row, 230 apart, and the guest button sits alone
    // in the row below. No platform check is made here, so each build of the popup holds all four.
    KeyButton<UISingIn_Button_Google>("Google", frame, {-230, 110}, ui_template::YesColor, "ui_sign_in_google");
    KeyButton<UISingIn_Button_Apple>("Apple", frame, {0, 110}, ui_template::YesColor, "ui_sign_in_apple");
    KeyButton<UISingIn_Button_Facebook>("Facebook", frame, {230, 110}, ui_template::YesColor,
                                        "ui_sign_in_facebook");
    KeyButton<UISingIn_Button_Guest>("Guest", frame, {0, 30}, ui_template::NoColor, "ui_sign_in_guest");
    ui_template::CloseButton(frame)->GameObject().AddComponent<UISingIn_Button_Close>();
}

void BuildInspection(GameObject& root)
{
    GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    GameObject* frame = ui_template::DialogFrame(root, &titleWindow, &title, &text, {720, 420});
    title->SetText(Text("ui_inspection_title"));
    GameObject* subtitle = Placed("Subtitle", frame, {0.5f, 1.0f}, {0, -90}, {640, 32});
    auto* inspection = root.AddComponent<UIInspection>();
    inspection->Text_Subtitle = Label(subtitle, "Text", 22, TextAnchor::MiddleCenter);
    inspection->Text_Subtitle->SetText(Text("ui_inspection_subtitle"));
    // The frame's body text is handed over without a caption; unlike the title and the subtitle,
    // its words are left to UIInspection.
    inspection->Text_Contents = text;
    const ButtonParts home = PushButton("Button_HomePage", frame, {0, 30}, ui_template::YesColor);
    home.label->SetText(Text("ui_inspection_homepage"));
    // The listener tests this reference before use, so a click after the popup is destroyed does
    // nothing.
    engine::Ref<UIInspection> screen = inspection;
    home.button->OnClick().AddListener([screen] {
        if (screen)
            screen->OnClickHomePage();
    });
}

} // namespace

// Call this before anything instantiates one of these screens. It also registers the lobby, notice
// and tutorial templates, so a caller gets those groups with this single call.
void RegisterIntroTemplates()
{
    RegisterLobbyTemplates();
    // The path is built from the window's own name constant, so the registered name follows when
    // that constant changes.
    engine::Templates::Register("UI/" + std::string(UIIntro::WindowName), BuildIntro);
    engine::Templates::Register("UI/" + std::string(UITermsOfService::PopupName), BuildTerms);
    engine::Templates::Register("UI/" + std::string(UISingIn::PopupName), BuildSignIn);
    engine::Templates::Register("UI/" + std::string(UIInspection::PopupName), BuildInspection);
    RegisterNoticeTemplates();
    RegisterTutorialTemplates();
}
