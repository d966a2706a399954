#pragma once
// The base of the story steps: one scenario row played on one stage object.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "story/StoryRecords.h"

namespace engine
{
class GameObject;
}

/// One step of a scenario runner. The runner starts it once (`Seq_Initialize`) when it
/// becomes current, then calls `Seq_Update` and `Seq_LateUpdate` every frame until
/// `Seq_IsEnd`. Tweens a step starts outlive it; `_production` is the one tween that
/// `Seq_Complete` finishes, `Seq_Pause` pauses and `Seq_Destroy` kills. The bound row belongs
/// to the scenario, which the runner keeps alive while its steps exist.
class Sequence_Base
{
public:
    virtual ~Sequence_Base() = default;

    /// Finishes and forgets a tween still held, shows the target when it is hidden and
    /// keeps it. Every kind runs this first. `onClient` is false in the authoring preview.
    virtual void Seq_Initialize(engine::GameObject* target, bool onClient);
    virtual void Seq_Update() = 0;
    virtual void Seq_LateUpdate() = 0;
    /// The end state at once, without animation (the preview's jump).
    virtual void Seq_Skip(engine::GameObject* target) = 0;
    virtual bool Seq_IsEnd() const { return _isEnd; }
    /// Resumes the step's tween when `isStop` is true, pauses it when false.
    virtual void Seq_Pause(bool isStop);
    /// Ends early (a tap or auto mode): finishes the step's tween and ends.
    virtual void Seq_Complete();
    /// Kills the step's tween without finishing it and removes the target image's picture.
    virtual void Seq_Destroy();
    virtual bool IsSkipPoint() const { return _isSkipPoint; }
    virtual bool IsPlay() const { return _isPlay; }
    virtual bool IsInit() const { return _isInit; }
    virtual engine::tween::Tween GetProductionTween() const { return _production; }

    void SetSequenceInfo(const Conversation_Sequence& row);
    void SetSkipPoint(bool isSkipPoint) { _isSkipPoint = isSkipPoint; }
    int32_t SeqIndex() const { return _dataSeq->SeqId; }
    const std::string& EmotionKey() const { return _dataSeq->Emotion; }
    TargetTag GetTargetTag() const { return _dataSeq->TargetObjectTag; }
    ProductionTag GetProductionTag() const { return _dataSeq->ProdTag; }
    const std::string& GetResourceKey() const { return _dataSeq->ResourceKey; }
    const Conversation_Sequence& Row() const { return *_dataSeq; }

    /// The step of a row's kind; none for `None` and `Emotion` rows.
    static std::unique_ptr<Sequence_Base> Create(ProductionTag kind);

protected:
    enum class Parsed
    {
        Ok,
        TooFew, // fewer "#" parts than the kind reads: the step only ends
        Bad,    // a part that is no number
    };
    /// The first `count` parts of `value` split at "#", as decimals.
    static Parsed SplitNumbers(std::string_view value, size_t count, float* out);
    /// The cover steps' start: the cover image shown in white or black at opacity `from`,
    /// fading to 1 − `from` over the duration of `Value` = duration#white; the step ends when
    /// the fade ends, and a cover that faded out is hidden.
    void FadeCover(engine::GameObject* target, float from);
    /// Ends the step with one warning naming the row, for a cell that does not parse.
    void EndWithWarning(const std::string& why);
    engine::GameObject* Target() const { return _targetObj.Get(); }
    /// A callback for a tween or a delayed call that runs `f` on this step only while the
    /// step still exists: tweens outlive their steps.
    std::function<void()> WhileAlive(std::function<void(Sequence_Base&)> f);

    engine::tween::Tween _production;
    const Conversation_Sequence* _dataSeq = nullptr;
    bool _isSkipPoint = false;
    bool _isEnd = false;
    bool _isPlay = false;
    bool _isInit = false;
    engine::Ref<engine::GameObject> _targetObj;

private:
    std::shared_ptr<Sequence_Base*> _self = std::make_shared<Sequence_Base*>(this);
};
