/*
 * Holds what the step kinds share: the reset at the start, control of the one held tween, number
 * parsing, the cover fade and the factory. A step comes from `Create`, must get its row through
 * `SetSequenceInfo`, and only then may be started, because parsing and warnings read the row
 * through a pointer that begins as null. Callbacks reach the step through a weak handle, since the
 * tweens carrying them can run on after it is gone.
 */
#include "story/Sequence_Base.h"

#include <charconv>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "story/Sequence_BGM.h"
#include "story/Sequence_Color.h"
#include "story/Sequence_Delay.h"
#include "story/Sequence_Fade.h"
#include "story/Sequence_InScreen.h"
#include "story/Sequence_Move.h"
#include "story/Sequence_OutScreen.h"
#include "story/Sequence_Shake.h"
#include "story/Sequence_SoundEffect.h"
#include "story/Sequence_Text.h"

void Sequence_Base::Seq_Initialize(engine::GameObject* target, bool /*onClient*/)
{
    // Completing before killing brings a tween left from an earlier start to its end values
    // instead of dropping it halfway.
    if (_production.IsActive())
    {
        _production.Complete();
        _production.Kill();
    }
    _production = {};
    if (target != nullptr && !target->ActiveSelf())
        target->SetActive(true);
    _targetObj = target;
    _isInit = true;
    // This clears the flag copied by `SetSequenceInfo`; a skip point that must hold after the
    // start has to be set again with `SetSkipPoint`.
    _isSkipPoint = false;
}

void Sequence_Base::Seq_Pause(bool isStop)
{
    if (!_production.IsActive())
        return;
    if (isStop)
        _production.Play();
    else
        _production.Pause();
}

void Sequence_Base::Seq_Complete()
{
    // Without an active tween the step is not ended here, so a kind that waits on something else
    // needs its own override.
    if (!_production.IsActive())
        return;
    _production.Complete();
    _isEnd = true;
}

void Sequence_Base::Seq_Destroy()
{
    _production.Kill();
    _production = {};
    if (engine::GameObject* target = Target())
        if (auto* image = target->GetComponent<engine::ui::Image>())
            image->SetSprite({});
}

void Sequence_Base::SetSequenceInfo(const Conversation_Sequence& row)
{
    _dataSeq = &row;
    _isSkipPoint = row.IsSkipPoint;
}

void Sequence_Base::EndWithWarning(const std::string& why)
{
    engine::Log::Warning("Story: row " + std::to_string(_dataSeq->SeqId) + " (" +
                         std::string(EnumToString(_dataSeq->ProdTag)) + "): " + why + ", the step ends");
    _isEnd = true;
}

Sequence_Base::Parsed Sequence_Base::SplitNumbers(std::string_view value, size_t count, float* out)
{
    size_t at = 0;
    for (size_t i = 0; i < count; ++i)
    {
        // `at` passes the size only once the last part is used up. With two parts wanted, "0.5"
        // leaves `at` at 4 against a size of 3 and gives TooFew, while "0.5#" leaves 4 against 4,
        // reads an empty part and gives Bad. Parts beyond `count` are ignored.
        if (at > value.size())
            return Parsed::TooFew;
        size_t end = value.find('#', at);
        if (end == std::string_view::npos)
            end = value.size();
        const std::string_view part = value.substr(at, end - at);
        const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), out[i]);
        // from_chars stops at the first character it cannot use, so the end pointer must be
        // compared too, or "2s" would pass as 2.
        if (part.empty() || ec != std::errc() || ptr != part.data() + part.size())
            return Parsed::Bad;
        at = end + 1;
    }
    return Parsed::Ok;
}

std::function<void()> Sequence_Base::WhileAlive(std::function<void(Sequence_Base&)> f)
{
    // `_self` is owned by the step alone and dies with it, so the lock fails afterwards and `f` is
    // not run on a dead step.
    return [self = std::weak_ptr<Sequence_Base*>(_self), f = std::move(f)] {
        if (auto step = self.lock())
            f(**step);
    };
}

void Sequence_Base::FadeCover(engine::GameObject* target, float from)
{
    float v[2] = {};
    switch (SplitNumbers(Row().Value, 2, v))
    {
    case Parsed::TooFew: _isEnd = true; return;
    case Parsed::Bad: return EndWithWarning("the cover \"" + Row().Value + "\" is not duration#white");
    case Parsed::Ok: break;
    }
    auto* image = target != nullptr ? target->GetComponent<engine::ui::Image>() : nullptr;
    if (image == nullptr)
    {
        _isEnd = true;
        return;
    }
    image->SetEnabled(true);
    const float c = v[1] != 0.0f ? 1.0f : 0.0f;
    image->SetColor({c, c, c, from});
    // From 1 the fade goes to 0 and the cover is hidden at the end; from 0 it goes to 1 and the
    // cover stays.
    const bool hide = from > 0.5f;
    // The tween is not kept in `_production`, so pausing or destroying the step does not reach it,
    // and the step's end hangs on this callback.
    engine::ui::Fade(*image, 1.0f - from, v[0])
        .OnComplete(WhileAlive([hide, cover = engine::Ref<engine::GameObject>(target)](Sequence_Base& step) {
            if (hide && cover)
                cover->SetActive(false);
            step._isEnd = true;
        }));
}

std::unique_ptr<Sequence_Base> Sequence_Base::Create(ProductionTag kind)
{
    switch (kind)
    {
    case ProductionTag::Color: return std::make_unique<Sequence_Color>();
    case ProductionTag::Fade: return std::make_unique<Sequence_Fade>();
    case ProductionTag::Move: return std::make_unique<Sequence_Move>();
    case ProductionTag::Shake: return std::make_unique<Sequence_Shake>();
    case ProductionTag::Text: return std::make_unique<Sequence_Text>();
    case ProductionTag::BGM: return std::make_unique<Sequence_BGM>();
    case ProductionTag::SoundEffect: return std::make_unique<Sequence_SoundEffect>();
    case ProductionTag::ScreenOut: return std::make_unique<Sequence_OutScreen>();
    case ProductionTag::ScreenIn: return std::make_unique<Sequence_InScreen>();
    case ProductionTag::Delay: return std::make_unique<Sequence_Delay>();
    case ProductionTag::None:
    case ProductionTag::Emotion: break;
    }
    return nullptr;
}
