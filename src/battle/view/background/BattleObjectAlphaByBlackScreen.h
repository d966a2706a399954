#pragma once
// Hides a unit's, a shadow's or a background piece's drawn objects while the black screen shows.

#include <memory>
#include <vector>

#include "battle/BattleUnitBlackScreen.h"
#include "engine/Ref.h"

class Msg_BattleBlackScreen;

/// Sits on every battle unit, unit shadow and background piece. On Call_Battle_ShowBlackScreen
/// it deactivates the objects registered with it, unless its own object is named in the
/// request's `CheckDic` (the acting unit and the units it keeps visible); a later show that
/// names it brings them back, and so does Call_Battle_HideBlackScreen. Each object gets back
/// the active flag it had when it was hidden: the flag is read again at every hiding, so an
/// object switched on or off between two darkenings is restored to its latest state.
class BattleObjectAlphaByBlackScreen : public BattleUnitBlackScreen
{
public:
    /// One registered thing. The operations run in this order over a darkening: the restore
    /// state is read (`UpdateDefalutAlpha`), the fade out starts (`DoFadeOut`), and the fade
    /// in completes (`DoFadeIn`).
    class AlphaObject
    {
    public:
        explicit AlphaObject(engine::GameObject* root) : _rootGameObject(root) {}
        virtual ~AlphaObject() = default;

        void UpdateDefalutAlpha()
        {
            if (_end)
                UpdateDefalutAlphaImpl();
        }
        void DoFadeOut(float /*duration*/)
        {
            _end = false;
            OnFadeOutStart();
        }
        void DoFadeIn(float /*duration*/) { OnFadeInComplete(); }
        /// Reads the restore state whatever `_end` says (every hiding does).
        void RefreshDefalutAlpha() { UpdateDefalutAlphaImpl(); }

        virtual void UpdateDefalutAlphaImpl() {}
        virtual void OnFadeOutStart() {}
        virtual void OnFadeInStart() {}
        virtual void DoFadeOutUpdate() {}
        virtual void DoFadeInUpdate() {}
        virtual void OnFadeOutComplete() {}
        virtual void OnFadeInComplete() {}

    protected:
        engine::Ref<engine::GameObject> _rootGameObject;
        bool _end = true;
    };

    /// A registered object, hidden by switching it off and shown by giving it back its own
    /// active flag. Does nothing once the object is gone.
    class AlphaObject_GameObject : public AlphaObject
    {
    public:
        AlphaObject_GameObject(engine::GameObject* root, engine::GameObject* target);

        engine::GameObject* Target() const { return _gameObject.Get(); }

        void UpdateDefalutAlphaImpl() override;
        void OnFadeOutStart() override;
        void OnFadeInComplete() override;

    private:
        engine::Ref<engine::GameObject> _gameObject;
        bool _defalutValue = true;
    };

    void AddRenderObject(engine::GameObject* target) override;
    void RemoveRenderObject(engine::GameObject* target) override;
    void SetEnable(bool enable);

    bool IsHide() const { return _hide; }
    size_t RenderObjectCount() const { return _alphaObjectList.size(); }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void Show(const Msg_BattleBlackScreen& request);
    void Restore();

    bool _hide = false;
    bool _enable = true;
    std::vector<std::unique_ptr<AlphaObject>> _alphaObjectList;
};
