/*
 * Turns the rows of a story scenario into changes on the stage objects, for the steps that play
 * them. A row's `ResourceKey` serves several purposes: "#" asks for mirroring and is removed
 * before lookups, and "," separates several speakers. PreparePortrait names the image's object
 * after the character, and LightSpeakers later finds the portrait by that name. CollectGraphics
 * chooses by the row's target tag what a colour or fade step will change, and prepares portraits
 * on the way. The functions keep no state of their own; what is shown is read back from the
 * widgets, sprites and object names.
 */
#include "story/StoryStage.h"

#include "core/LogManager.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "resources/ResourceLoad.h"
#include "story/Sequence_Base.h"
#include "ui/UICommonMoveImage.h"
#include "ui/UIResolutionBackground.h"
#include "ui/UISprite.h"

namespace story_stage
{

bool AllowedName(std::string_view name, std::string_view what)
{
    // Two dots are refused anywhere in the name, so "a..b" fails while "a.b" passes.
    if (!name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
        name.find("..") == std::string_view::npos)
        return true;
    LogManager::LogError("Story: the " + std::string(what) + " name \"" + std::string(name) + "\" is refused");
    return false;
}

int LanguageIndex()
{
    switch (TextManager::Instance().CurrentLanguage())
    {
    case TextManager::Language::EN: return 1;
    case TextManager::Language::JA: return 2;
    case TextManager::Language::TW: return 3;
    default: return 0;
    }
}

// Commas stay in the key: "#a,b" becomes "a,b", which LightSpeakers then splits into two speakers.
std::string CharacterKey(std::string_view resourceKey)
{
    std::string key;
    key.reserve(resourceKey.size());
    for (char c : resourceKey)
        if (c != '#')
            key.push_back(c);
    return key;
}

engine::ui::Image* PortraitImage(engine::GameObject& target)
{
    if (target.ChildCount() == 0)
        return target.GetComponent<engine::ui::Image>();
    // Only the first child is looked at. The result is null when it carries no image, so callers
    // have to check it.
    return target.GetChild(0)->GetComponent<engine::ui::Image>();
}

void PreparePortrait(engine::GameObject& target, const Conversation_Sequence& row)
{
    engine::ui::Image* image = PortraitImage(target);
    if (image == nullptr)
        return;
    // A copy, because the word "none" is replaced by an empty emotion below. That word also forces
    // a reload, even when the picture shown would fit.
    std::string emotion = row.Emotion;
    const bool reload = emotion == "none";
    if (reload)
        emotion.clear();
    const std::string key = CharacterKey(row.ResourceKey);
    const std::string& current = image->Sprite();
    // The sprite's name is searched for the key and the emotion as substrings. An empty emotion is
    // found in any name, so a row without one keeps whatever expression the character already
    // shows.
    const bool fits = !current.empty() && current.find(row.ResourceKey) != std::string::npos &&
                      current.find(emotion) != std::string::npos;
    if (reload || !fits)
    {
        // Removes the mirroring a previous character may have left. A mirrored row sets the scale
        // to −1 again further down.
        image->Transform().SetLocalScale({1, 1, 1});
        ui_sprite::Apply(*image, ResourceLoad::GetHalfPotraitImage(key, emotion));
    }
    // LightSpeakers compares this name with the speakers' keys. Without it the portrait would
    // match no speaker and be hidden at the next line.
    image->GameObject().SetName(key);
    if (IsMirrored(row.ResourceKey))
        image->Transform().SetLocalScale({-1, 1, 1});
    if (image->Sprite().empty())
        image->GameObject().SetActive(false);
}

bool PrepareCharacter(UICommonMoveImage& widget, const Conversation_Sequence& row)
{
    // An unchanged key returns early without looking at the emotion, so a new expression for the
    // same character has to go through ApplyEmotion. A replaced illustration already receives the
    // row's emotion here.
    const std::string key = CharacterKey(row.ResourceKey);
    if (widget.ImageKey() == key)
        return false;
    widget.SetIllustration(key, IsMirrored(row.ResourceKey), row.Emotion);
    return true;
}

void ApplyEmotion(UICommonMoveImage& widget, const Conversation_Sequence& row)
{
    if (!row.Emotion.empty() && widget.EmotionKey() != row.Emotion)
        widget.SetEmotion(row.Emotion);
}

namespace
{

void AddGraphic(std::vector<StageGraphic>& out, engine::ui::Graphic* graphic, bool face = false)
{
    // Accepting null lets callers pass the result of a component lookup directly. A graphic that
    // is none of the three kinds is left out without a message.
    if (graphic == nullptr)
        return;
    if (dynamic_cast<engine::ui::Image*>(graphic) != nullptr)
        out.push_back({graphic, StageGraphic::Kind::Image, face});
    else if (dynamic_cast<engine::ui::Text*>(graphic) != nullptr)
        out.push_back({graphic, StageGraphic::Kind::Text, face});
    else if (dynamic_cast<engine::skeleton::SkeletonGraphic*>(graphic) != nullptr)
        out.push_back({graphic, StageGraphic::Kind::Skeleton, face});
}

} // namespace

// Collecting is not a pure query: depending on the tag it may swap the background, rescale it or
// reload a portrait before the list is built. Tags without a case give an empty list.
std::vector<StageGraphic> CollectGraphics(engine::GameObject& target, const Conversation_Sequence& row,
                                          bool setBackground, bool fadeOwnImage)
{
    std::vector<StageGraphic> out;
    switch (row.TargetObjectTag)
    {
    case TargetTag::Background:
    case TargetTag::ECG:
        if (setBackground)
            if (auto* image = target.GetComponent<engine::ui::Image>())
                ui_sprite::Apply(*image, ResourceLoad::GetStoryBackgroundImage(row.ResourceKey));
        // Runs after the picture swap, so that the scale is worked out with the new picture in
        // place. It also runs when `setBackground` is false.
        if (auto* fit = target.GetComponent<UIResolutionBackground>())
            fit->UpdateScale();
        for (auto* image : target.GetComponentsInChildren<engine::ui::Image>(true))
            AddGraphic(out, image);
        break;
    case TargetTag::TextBox:
        for (auto* image : target.GetComponentsInChildren<engine::ui::Image>(true))
            AddGraphic(out, image);
        for (auto* text : target.GetComponentsInChildren<engine::ui::Text>(true))
            AddGraphic(out, text);
        break;
    case TargetTag::Portrait_Left:
    case TargetTag::Portrait_Right:
        // Has to come before the image is collected, since it may replace the picture, mirror it
        // or hide its object.
        PreparePortrait(target, row);
        if (engine::ui::Image* image = PortraitImage(target))
            AddGraphic(out, image);
        // Without children, PortraitImage has already returned the object's own image, so the
        // child check keeps it from being listed twice.
        if (fadeOwnImage && target.ChildCount() > 0)
            AddGraphic(out, target.GetComponent<engine::ui::Image>());
        break;
    case TargetTag::Left:
    case TargetTag::Right:
    case TargetTag::Center:
        if (auto* widget = target.GetComponent<UICommonMoveImage>())
        {
            // The widget is taken as it stands; loading the illustration is left to
            // PrepareCharacter, which is not called here.
            auto [body, face] = widget->GetTargetObject();
            AddGraphic(out, body);
            AddGraphic(out, face, true);
        }
        break;
    default: break;
    }
    return out;
}

} // namespace story_stage

namespace
{

// Empty parts are kept so that positions stay aligned between keys and emotions: "a,,b" gives "a",
// "" and "b". Empty text gives one empty part, so the result always has at least one entry.
std::vector<std::string> SplitStoryList(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t at = 0;
    while (true)
    {
        const size_t end = text.find(separator, at);
        parts.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos)
            return parts;
        at = end + 1;
    }
}

} // namespace

void story_stage::LightSpeakers(const Conversation_Sequence& row,
                                const Tessik::EnumDictionary<TargetTag, engine::Ref<UICommonMoveImage>>& characters,
                                const Tessik::EnumDictionary<TargetTag, engine::Ref<engine::ui::Image>>& portraits,
                                bool mirror)
{
    const std::vector<std::string> keys = SplitStoryList(CharacterKey(row.ResourceKey), ',');
    const std::vector<std::string> emotions = SplitStoryList(row.Emotion, ',');
    // Read from the whole key before splitting, so a single "#" mirrors every speaker of the line.
    const bool mirrored = IsMirrored(row.ResourceKey);
    // There may be fewer emotions than speakers. With the keys "a,b" and one emotion, b gets an
    // empty string and keeps its expression.
    const auto emotionOf = [&emotions](size_t i) { return i < emotions.size() ? emotions[i] : std::string(); };

    for (auto [tag, ref] : characters)
    {
        UICommonMoveImage* widget = ref.Get();
        if (widget == nullptr)
            continue;
        // The value `keys.size()` stands for no match. The search stops at the first hit, so a key
        // listed twice uses the emotion of its first place, and empty keys never match.
        size_t match = keys.size();
        for (size_t i = 0; i < keys.size() && match == keys.size(); ++i)
            if (!keys[i].empty() && widget->ImageKey() == keys[i])
                match = i;
        if (match == keys.size())
        {
            widget->SetColorActive(false);
            continue;
        }
        widget->SetColorActive(true);
        // With several speakers each one moves to the front in turn, so the last one visited ends
        // up foremost.
        widget->GameObject().SetAsLastSibling();
        const std::string emotion = emotionOf(match);
        if (!emotion.empty() && emotion != widget->EmotionKey())
            widget->SetEmotion(emotion);
        if (mirror)
            widget->SetFlip(mirrored);
    }
    for (auto [tag, ref] : portraits)
    {
        engine::ui::Image* portrait = ref.Get();
        if (portrait == nullptr)
            continue;
        size_t match = keys.size();
        for (size_t i = 0; i < keys.size() && match == keys.size(); ++i)
            if (!keys[i].empty() && portrait->GameObject().Name() == keys[i])
                match = i;
        if (match == keys.size())
        {
            portrait->GameObject().SetActive(false);
            continue;
        }
        const std::string emotion = emotionOf(match);
        // Without an emotion, or with a refused name, the present picture stays and the portrait
        // is still shown.
        if (!emotion.empty() && AllowedName(keys[match], "portrait"))
            ui_sprite::Apply(*portrait, ResourceLoad::GetHalfPotraitImage(keys[match], emotion));
        portrait->GameObject().SetActive(true);
    }
}

// A tap during another kind of step, or past the end of the list, has no effect.
void story_stage::CompleteLine(const std::vector<std::unique_ptr<Sequence_Base>>& steps, size_t index, bool playing)
{
    if (playing && index < steps.size() && steps[index]->GetProductionTag() == ProductionTag::Text)
        steps[index]->Seq_Complete();
}

void story_stage::PauseBefore(const std::vector<std::unique_ptr<Sequence_Base>>& steps, size_t index, bool play)
{
    // At the end of the list nothing is touched: with five steps, index 3 reaches steps 0 to 2,
    // while index 5 reaches none.
    if (index >= steps.size())
        return;
    for (size_t i = 0; i < index; ++i)
        steps[i]->Seq_Pause(play);
}
