/*
 * Shows the tutorial step described by a table row: the guide, the speech bubble, the highlighted
 * object and the black cover. Messages drive it: a row goes to ShowStep, which clears the last
 * step, sets up the new one and has KeepClearOf place the parts. Update repeats the placing each
 * frame, starting from the places that Prepare recorded. The cover also has messages of its own,
 * and _blackReady keeps it up over a story step until the story viewer is shown.
 */
#include "lobby/UITutorial.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/TextManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tables/Table_Tutorial.h"

namespace
{

using ID = MessageID;

// An unset Ref, or one whose object is gone, is passed over, so a template may lack a part.
void ShowTutorialPart(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* o = object.Get())
        o->SetActive(shown);
}

using engine::Rect;
using engine::ui::RectTransform;

// A zero or negative side counts as no area, which is how an empty intersection is told from a
// real overlap further down.
bool HasArea(const Rect& r)
{
    return r.width > 0.0f && r.height > 0.0f;
}

// The smallest rectangle around both, with any gap between them: {0, 0, 10, 10} and {20, 5, 10,
// 10} give {0, 0, 30, 15}.
Rect Union(const Rect& a, const Rect& b)
{
    const float x0 = std::min(a.x, b.x);
    const float y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width);
    const float y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Where a control shows on screen: its own rectangle, or for a holder without a size of its
// own (a hand's root, whose cards are laid out around a point) its shown children's.
std::optional<Rect> ShownArea(const engine::GameObject& object)
{
    // A control hidden by one of its parents takes up no space either.
    if (!object.ActiveInHierarchy())
        return std::nullopt;
    const RectTransform* rect = RectTransform::Find(object);
    if (rect != nullptr && HasArea(rect->ScreenRect()))
        return rect->ScreenRect();
    // Only direct children are joined, and the result stays empty when none of them is shown with
    // an area.
    std::optional<Rect> area;
    for (size_t i = 0; i < object.ChildCount(); ++i)
    {
        const engine::GameObject* child = object.GetChild(i);
        const RectTransform* childRect = child->ActiveInHierarchy() ? RectTransform::Find(*child) : nullptr;
        if (childRect == nullptr || !HasArea(childRect->ScreenRect()))
            continue;
        area = area ? Union(*area, childRect->ScreenRect()) : childRect->ScreenRect();
    }
    return area;
}

} // namespace

void UITutorial::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Event_Tutorial_CurrentInfo, ID::Call_Tutorial_EnableBlack, ID::Event_Story_ScenarioEnd,
                  ID::Event_UI_Showed, ID::Call_TutorialUI_Next, ID::Event_TutorialUI_End})
        AddListener(id);
}

// The template sets the parts after the overlay wakes: they are taken on the first frame, or
// by the first message if that comes earlier.
void UITutorial::Start()
{
    MessageListener::Start();
    Prepare();
}

// Must run once only: a second run would hide the step on show and record shifted places as homes.
void UITutorial::Prepare()
{
    if (_prepared)
        return;
    _prepared = true;
    if (engine::GameObject* tutorials = Tutorials.Get())
    {
        _blackUI = tutorials->FindInChildren(BlackName);
        for (size_t i = 0; i < tutorials->ChildCount(); ++i)
            tutorials->GetChild(i)->SetActive(false);
    }
    for (const auto& guide : LeftGuides)
        ShowTutorialPart(guide, false);
    for (const auto& guide : RightGuides)
        ShowTutorialPart(guide, false);
    ShowTutorialPart(LeftSpeech, false);
    ShowTutorialPart(RightSpeech, false);
    // These are the places KeepClearOf returns to. A part without a RectTransform gets no entry
    // and is not reset.
    for (const auto* parts : {&LeftGuides, &RightGuides})
        for (const auto& guide : *parts)
            if (const RectTransform* rect = guide ? RectTransform::Find(*guide) : nullptr)
                _homes.push_back({guide, rect->AnchoredPosition()});
    for (const auto* part : {&LeftSpeech, &RightSpeech, &TapPrompt})
        if (const RectTransform* rect = *part ? RectTransform::Find(**part) : nullptr)
            _homes.push_back({*part, rect->AnchoredPosition()});
}

void UITutorial::Update()
{
    MessageListener::Update();
    // Repeated every frame, so a control that moves, appears or goes away during a step is taken
    // into account.
    if (_tutorialData)
        KeepClearOf();
}

void UITutorial::KeepClearOf()
{
    // Each part goes home before anything is measured. Otherwise the shifts would add up from
    // frame to frame, and a part would not come back once the control it avoided is gone.
    for (const HomePlace& home : _homes)
        if (engine::GameObject* o = home.object.Get())
            RectTransform::Of(*o).SetAnchoredPosition(home.position);

    std::vector<Rect> areas;
    const auto add = [&areas](const std::optional<Rect>& area) {
        if (area && HasArea(*area))
            areas.push_back(*area);
    };
    if (engine::GameObject* step = _currentTutorialUI.Get())
        if (engine::GameObject* spot = step->Find(HighlightName))
            add(ShownArea(*spot));
    if (engine::Engine* engine = engine::Engine::Current())
        for (const std::string& path : KeepClear)
        {
            // "UIBattle/CardSlot" finds UIBattle by name and then CardSlot under it. Without a
            // slash, find gives npos and substr takes the whole name.
            const std::string_view whole = path;
            const size_t slash = whole.find('/');
            engine::GameObject* o = engine->FindObjectByName(whole.substr(0, slash));
            if (o != nullptr && slash != std::string_view::npos)
                o = o->Find(whole.substr(slash + 1));
            if (o != nullptr)
                add(ShownArea(*o));
        }
    // With nothing to avoid, the parts stay at home, where the loop above put them.
    if (areas.empty())
        return;
    const RectTransform* screen = RectTransform::Find(GameObject());
    if (screen == nullptr)
        return;
    const Rect whole = screen->ScreenRect();
    // Joins the full areas that `at` overlaps, not just the overlapping pieces, so one step can
    // clear them together; empty when it meets none.
    const auto covered = [](const std::vector<Rect>& around, const Rect& at) {
        std::optional<Rect> met;
        for (const Rect& area : around)
            if (HasArea(engine::Intersect(at, area)))
                met = met ? Union(*met, area) : area;
        return met;
    };
    // Moves a part by screen pixels, in its own canvas units.
    const auto move = [](engine::GameObject& o, float dx, float dy) {
        RectTransform& rect = RectTransform::Of(o);
        // A part 100 units high that shows 200 pixels high has a scale of 2, so a shift of 30
        // pixels becomes 15 units. A part without a height of its own uses 1, and a scale of 0
        // moves nothing, which avoids a division by zero.
        const float units = rect.SizeDelta().y;
        const float scale = units > 0.0f ? rect.ScreenRect().height / units : 1.0f;
        if (scale > 0.0f)
            rect.SetAnchoredPosition(rect.AnchoredPosition() + engine::Vector2{dx / scale, dy / scale});
    };
    // ClearGap is in canvas units, while the rectangles are compared in screen pixels: at a scale
    // of 2 the gap doubles.
    const auto gapOf = [](engine::GameObject& o) {
        const RectTransform& rect = RectTransform::Of(o);
        return rect.SizeDelta().y > 0.0f ? ClearGap * rect.ScreenRect().height / rect.SizeDelta().y : ClearGap;
    };
    // A part climbs above what it covers, step by step while it meets more; where it would
    // leave the screen's top it stays at its place.
    const auto climb = [&](const engine::Ref<engine::GameObject>& part, const std::vector<Rect>& around) {
        engine::GameObject* o = part.Get();
        if (o == nullptr || !o->ActiveInHierarchy())
            return;
        const Rect home = RectTransform::Of(*o).ScreenRect();
        Rect at = home;
        bool fits = true;
        // With a gap of 10, a part 50 high at y 100 that meets an area from 80 to 140 goes to 150.
        // There it would reach 200 and meet another area from 180 to 220, so the next pass puts it
        // at 230. The number of areas bounds the passes.
        for (size_t i = 0; i <= around.size(); ++i)
        {
            const std::optional<Rect> met = covered(around, at);
            if (!met)
                break;
            at.y = met->y + met->height + gapOf(*o);
            fits = at.y + at.height <= whole.y + whole.height;
            if (!fits)
                break;
        }
        // The passes can run out while the part still meets something, so the final place is
        // tested once more; the part moves only if that place is free and on screen.
        if (fits && at.y != home.y && !covered(around, at))
            move(*o, 0.0f, at.y - home.y);
    };

    // The bubbles go before the tap prompt, whose own list takes their new rectangles. They do not
    // avoid each other, as ShowStep shows at most one of them.
    climb(LeftSpeech, areas);
    climb(RightSpeech, areas);
    // The tap prompt keeps clear of the bubble too, wherever the bubble now stands.
    std::vector<Rect> promptAround = areas;
    for (const auto* bubble : {&LeftSpeech, &RightSpeech})
        if (*bubble && (*bubble)->ActiveInHierarchy())
            promptAround.push_back(RectTransform::Of(**bubble).ScreenRect());
    climb(TapPrompt, promptAround);
    // The guide steps aside, towards the edge she stands at, and peeks in past what she
    // covers; where too little of her would be left on screen she stays at her place.
    for (const auto* guides : {&LeftGuides, &RightGuides})
        for (const auto& guide : *guides)
        {
            engine::GameObject* o = guide.Get();
            if (o == nullptr || !o->ActiveInHierarchy())
                continue;
            const Rect home = RectTransform::Of(*o).ScreenRect();
            const std::optional<Rect> met = covered(areas, home);
            if (!met)
                continue;
            // A left guide 300 wide at x 0 that meets an area starting at 200, with a gap of 10,
            // goes to x -110. On a screen starting at 0 that leaves 190 of her 300 in view, and
            // she moves only if this is at least the share MinGuideShown. A right guide mirrors
            // this past the area's right edge.
            const float x = guides == &LeftGuides ? met->x - gapOf(*o) - home.width : met->x + met->width + gapOf(*o);
            const float shown = std::min(x + home.width, whole.x + whole.width) - std::max(x, whole.x);
            if (shown >= home.width * MinGuideShown)
                move(*o, x - home.x, 0.0f);
        }
}

void UITutorial::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    Prepare();
    switch (msgID)
    {
    case ID::Event_Tutorial_CurrentInfo:
        // The row may be posted as a pointer to const or to non-const data; the payload keeps
        // these apart, so both are tried.
        if (auto row = data.As<const Table_Tutorial>())
            ShowStep(std::move(row));
        else if (auto mutableRow = data.As<Table_Tutorial>())
            ShowStep(std::move(mutableRow));
        break;
    case ID::Call_Tutorial_EnableBlack:
        ShowBlack(true);
        break;
    case ID::Event_Story_ScenarioEnd:
        // Only a step whose touch key is the cover's own name brings the cover back when a
        // scenario ends.
        if (_tutorialData && _tutorialData->touch_event_key == BlackName)
            ShowBlack(true);
        break;
    case ID::Event_UI_Showed:
        // Ends the wait begun in ShowStep. Other windows, or the viewer when no wait is on, leave
        // the cover as it is.
        if (const std::string* name = data.As<std::string>(); _blackReady && name && *name == StoryViewerWindow)
        {
            ShowBlack(false);
            _blackReady = false;
        }
        break;
    case ID::Call_TutorialUI_Next:
        // This only counts and passes the number on; the step on screen changes when another row
        // arrives.
        ++_tutorialIndex;
        SendMessage(ID::Event_TutorialUI_Next, _tutorialIndex);
        break;
    default:
        break;
    }
}

// A null row leaves the current step untouched. Otherwise the old step is hidden before the new
// one is shown, since both may use the same parts.
void UITutorial::ShowStep(std::shared_ptr<const Table_Tutorial> row)
{
    Prepare();
    if (!row)
        return;
    // The member shares ownership of the row, so `step` stays valid here and later messages can
    // still read it.
    _tutorialData = std::move(row);
    const Table_Tutorial& step = *_tutorialData;

    // A cover already up goes at once when the step has no story; with a story it stays until the
    // viewer's message arrives.
    if (_blackUI && _blackUI->ActiveSelf())
    {
        if (step.story.empty())
            ShowBlack(false);
        else
            _blackReady = true; // until the scenario viewer is shown
    }

    ShowTutorialPart(LeftSpeech, false);
    ShowTutorialPart(RightSpeech, false);
    ShowTutorialPart(NextButton, false);
    ShowTutorialPart(_currentTutorialUI, false);
    _currentTutorialUI = nullptr;
    for (const auto& guide : LeftGuides)
        ShowTutorialPart(guide, false);
    for (const auto& guide : RightGuides)
        ShowTutorialPart(guide, false);

    const int32_t type = step.guide_type;
    const bool right = type >= FirstRightGuide;
    const auto& guides = right ? RightGuides : LeftGuides;
    // Left guides count from 1, so type 1 is LeftGuides[0], and FirstRightGuide is RightGuides[0].
    // A type outside its list shows no guide, though its text still gets a bubble.
    const int32_t index = right ? type - FirstRightGuide : type - 1;
    if (index >= 0 && static_cast<size_t>(index) < guides.size())
        ShowTutorialPart(guides[static_cast<size_t>(index)], true);

    const std::string text =
        step.guide_stringkey.empty() ? std::string() : TextManager::Instance().GetText(step.guide_stringkey);
    // With no key or an empty text, both bubbles stay hidden.
    if (!text.empty())
    {
        if (engine::ui::Text* label = (right ? RightSpeechText : LeftSpeechText).Get())
            label->SetText(text);
        ShowTutorialPart(right ? RightSpeech : LeftSpeech, true);
    }

    if (!step.guide_ui.empty())
        if (engine::GameObject* tutorials = Tutorials.Get())
            if (engine::GameObject* object = tutorials->Find(step.guide_ui))
            {
                // Remembered so that KeepClearOf can look for the highlight in it and the next
                // step can hide it. It stays null when the name is not found.
                _currentTutorialUI = object;
                // A name with a path ("UIBattle/CardSlot") shows the groups above it too, and
                // only it of its group: the other spots of a screen are steps of their own.
                for (engine::GameObject* o = object; o != nullptr && o != tutorials; o = o->Parent())
                {
                    // For "UIBattle/CardSlot" this hides the other children of UIBattle and shows
                    // CardSlot, then shows UIBattle. The objects beside UIBattle, directly under
                    // Tutorials, are not touched.
                    if (engine::GameObject* group = o->Parent(); group != nullptr && group != tutorials)
                        for (size_t i = 0; i < group->ChildCount(); ++i)
                            if (engine::GameObject* sibling = group->GetChild(i); sibling != o)
                                sibling->SetActive(false);
                    o->SetActive(true);
                }
            }

    // Comes after the groups are switched, because the loop above would hide a cover that sits
    // inside one of them.
    if (_blackReady)
        ShowBlack(true);
    // Places the new parts within this call instead of leaving them at their old places until the
    // next Update.
    KeepClearOf();
}

void UITutorial::ShowBlack(bool show)
{
    if (_blackUI)
        _blackUI->SetActive(show);
}
