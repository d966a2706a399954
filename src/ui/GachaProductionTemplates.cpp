/*
 * Builds the full-screen introduction of a recruited character. For each affiliation it makes two
 * cards, one for a first get and one for the result, and gathers their animators and backgrounds
 * in lists on UICommonGachaCharacterProduction, with two skip buttons on top. Card builds one card
 * and returns its animator, whose timed clip events mark the moments of the presentation.
 * Everything but the first skip button starts hidden, so the production component has to activate
 * a card's animation object before it can be seen.
 */
#include "ui/GachaProductionTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UIAnimationEvents.h"
#include "ui/UICommonGachaAnimationEvent.h"
#include "ui/UICommonGachaCharacterProduction.h"
#include "ui/UICommonIllustImage.h"
#include "ui/UICommonIntroductionCharacter.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWorkshop_Trans_Animation_Checker.h"
#include "ui/kit/Theme.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::skeleton::AnimationClip;
using engine::skeleton::ClipEvent;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using namespace ui_template;

// Sizes the background table and bounds the loop in BuildProduction. Raising it without adding a
// name leaves a null entry in the table.
constexpr int Affiliations = 6;
// The story background behind the cards of each affiliation (1 to 6), from the story's own.
constexpr const char* AffiliationBackgrounds[Affiliations] = {"story_bg_castle_day", "story_bg_forest",
                                                              "story_bg_gate",       "story_bg_harbor",
                                                              "story_bg_cave",       "story_bg_camp_night"};
constexpr int Grades = 5;

// An introduction card of the whole screen. Its child "Animation" plays the card's clip and
// holds what the card shows (its story background behind everything, illustration, texts,
// grade badge, transcendence effects), so the card is seen only while its animation is.
engine::skeleton::Animator* Card(GameObject* parent, const std::string& name, bool result,
                                 engine::ui::Image*& background)
{
    // The holder carries the card component and its child carries the animator. The caller gets
    // the animator as the result and the background image through the reference parameter.
    GameObject* holder = Stretched(name.c_str(), parent);
    auto* card = holder->AddComponent<UICommonIntroductionCharacter>();
    GameObject* animation = Stretched("Animation", holder);
    GameObject* o = animation;
    // Created before its siblings so that they are drawn over it.
    background = Stretched(result ? "StoryBackground2" : "StoryBackground1", o)->AddComponent<engine::ui::Image>();
    // A full-screen image would otherwise take taps.
    background->SetRaycastTarget(false);
    GameObject* illust = Placed("Image_Illust", o, {0.25f, 0.5f}, {0, 0}, {500, 700});
    auto* image = UICommonIllustImage::AddTo(*illust);
    card->Image_Illust = image;
    card->TMP_Name.emplace_back(
        Label(Placed("TMP_Name", o, {0.75f, 0.5f}, {0, 120}, {520, 60}), "Text", 44, TextAnchor::MiddleCenter));
    card->TMP_NameEng.emplace_back(
        Label(Placed("TMP_NameEng", o, {0.75f, 0.5f}, {0, 70}, {520, 36}), "Text", 24, TextAnchor::MiddleCenter));
    card->TMP_CV = Label(Placed("TMP_CV", o, {0.75f, 0.5f}, {0, 30}, {520, 30}), "Text", 20, TextAnchor::MiddleCenter);
    // Only a first-get card has the introduction text; on a result card TMP_Introduce keeps its
    // initial value.
    if (!result)
        card->TMP_Introduce = Label(Placed("TMP_Introduce", o, {0.75f, 0.5f}, {0, -60}, {520, 120}), "Text", 22,
                                    TextAnchor::UpperCenter);
    card->Image_Grade = Placed("Image_Grade", o, {0.75f, 0.5f}, {0, 200}, {120, 60})->AddComponent<engine::ui::Image>();
    // Grades count from 1 but the list from 0, so the sprite of grade g is at index g - 1:
    // "mark_grade_1" is entry 0 and "mark_grade_5" is entry 4.
    for (int g = 1; g <= Grades; ++g)
        card->Sprites_Grade.push_back("Sprites/mark_grade_" + std::to_string(g));
    // Makes a glow centred on the grade badge, 160 by 80 around the badge's 120 by 60. It starts
    // hidden and ignores taps.
    const auto effect = [&](const char* fxName, engine::Color color)
    {
        GameObject* fx = Placed(fxName, o, {0.75f, 0.5f}, {0, 200}, {160, 80});
        Panel(fx, color)->SetRaycastTarget(false);
        fx->SetActive(false);
        return fx;
    };
    card->SRFx = effect("SRFx", Theme::SrGlow);
    card->SSRFx = effect("SSRFx", Theme::SsrGlow);

    auto* animator = animation->AddComponent<engine::skeleton::Animator>();
    // The kinds differ in their states. A result card has "Result" and the transcendence state,
    // which fires "CheckGrade" at 1.0 of its 1.5 seconds. A first-get card has only "Get", which
    // fires "GachaProductionEvent" with 0 at 0.2 seconds and with 1 at 1.0. Asking one kind for
    // the other's state finds nothing.
    if (result)
    {
        animator->AddState("Result", AnimationClip{"Result", 1.0f, false, {}});
        animator->AddState(UICommonGachaCharacterProduction::TranscendenceState,
                           AnimationClip{UICommonGachaCharacterProduction::TranscendenceState, 1.5f, false,
                                         {ClipEvent{1.0f, "CheckGrade"}}});
        animation->AddComponent<UIWorkshop_Trans_Animation_Checker>();
    }
    else
        animator->AddState("Get", AnimationClip{"Get", 2.0f, false,
                                                {ClipEvent{0.2f, "GachaProductionEvent", 0},
                                                 ClipEvent{1.0f, "GachaProductionEvent", 1}}});
    // The reveal keeps its pace even when game time is slowed or paused.
    animator->SetUnscaledTime(true);
    animation->AddComponent<UICommonGachaAnimationEvent>()->SpineImage = image;
    BindUIAnimationEvents(*animator);
    return animator;
}

void BuildProduction(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    // The introduction covers its screen: it takes the taps meant for the buttons under it
    // (an album's tabs and back button stayed live under a recruit's reveal).
    Fill(&root, engine::Color::Clear(), true);
    auto* production = root.AddComponent<UICommonGachaCharacterProduction>();
    // `a` counts from 1 for the object names and is reduced by one for the table: the first pass
    // makes "New_1" and "Result_1" with background 0.
    for (int a = 1; a <= Affiliations; ++a)
    {
        const std::string suffix = "_" + std::to_string(a);
        // The affiliation's two backgrounds are those of its first-get and result cards, each
        // drawn only while its card plays.
        engine::ui::Image* firstBackground = nullptr;
        engine::ui::Image* viewBackground = nullptr;
        engine::skeleton::Animator* first = Card(&root, "New" + suffix, false, firstBackground);
        engine::skeleton::Animator* view = Card(&root, "Result" + suffix, true, viewBackground);
        // Each pass appends one entry to each of the five lists, so index a - 1 means the same
        // affiliation in all of them. Skipping an entry in one list would shift it against the
        // others.
        production->StoryBackground1.emplace_back(firstBackground);
        production->StoryBackground2.emplace_back(viewBackground);
        production->StoryBackgroundNames.push_back(AffiliationBackgrounds[a - 1]);
        // Hides the "Animation" child that carries the animator, not the card's holder, so
        // activating the animator's object is enough to show the card.
        first->GameObject().SetActive(false);
        view->GameObject().SetActive(false);
        production->Animators_New.emplace_back(first);
        production->Animators_Result.emplace_back(view);
    }
    // The buttons are created after all the cards, which puts them above the cards for drawing and
    // for taps.
    GameObject* skip = Placed("Button_SKip", &root, {1, 0}, {-30, 30}, {180, 60});
    ButtonFace(skip, NoColor);
    Label(skip, "Text", 24, TextAnchor::MiddleCenter)->SetText("SKIP");
    production->Button_SKip = skip->AddComponent<engine::ui::Button>();
    // Stands left of the other button: that one covers 30 to 210 from the right edge and this one
    // starts at 230, a gap of 20.
    GameObject* skipOld = Placed("SkipOld", &root, {1, 0}, {-230, 30}, {180, 60});
    ButtonFace(skipOld, NoColor);
    Label(skipOld, "Text", 20, TextAnchor::MiddleCenter)->SetText("SKIP OWNED");
    production->Button_SkipOld = skipOld->AddComponent<engine::ui::Button>();
    // The component gets the object as well as its Button, so it can show or hide the whole
    // control, which starts hidden.
    production->SkipOld = skipOld;
    skipOld->SetActive(false);
}

} // namespace

void RegisterGachaProductionTemplates()
{
    engine::Templates::Register("UI/CommonUI/UICommonGachaCharacterProduction", BuildProduction);
}
