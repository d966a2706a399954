/*
 * Runs the title logo from message to message: Call_Intro_Show wakes the hidden object and starts
 * the opening animation, and the end of the login sync swaps in the closing one, which Update
 * watches until it has played through. The object hides itself in Start, so it has to receive
 * messages while inactive.
 */
#include "lobby/Intro_Title.h"

#include "engine/GameObject.h"
#include "engine/skeleton/Animator.h"
#include "model/UIStateInfoManager.h"

void Intro_Title::AwakeImpl()
{
    MessageListener::AwakeImpl();
    _next = false;
}

void Intro_Title::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_Intro_Show);
    AddListener(MessageID::Event_Login_SyncEnd);
    AddListener(MessageID::Event_Net_ServiceMaintenance);
    AddListener(MessageID::Response_Net_Packet);
}

// The template sets the animators after the logo wakes: they are hidden on the first frame.
void Intro_Title::Start()
{
    if (TitleStart)
        TitleStart->GameObject().SetActive(false);
    if (TitleEnd)
        TitleEnd->GameObject().SetActive(false);
    GameObject().SetActive(false);
}

void Intro_Title::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_Intro_Show:
        GameObject().SetActive(true);
        StartRoutine(Show());
        break;
    case MessageID::Event_Login_SyncEnd:
        // A repeated sync end is ignored, or it would restart the closing animation midway.
        if (_next)
            break;
        _next = true;
        if (TitleStart)
            TitleStart->GameObject().SetActive(false);
        if (TitleEnd)
        {
            TitleEnd->GameObject().SetActive(true);
            Play(*TitleEnd);
        }
        break;
    case MessageID::Event_Net_ServiceMaintenance:
        if (TitleStart)
            TitleStart->GameObject().SetActive(false);
        if (TitleEnd)
            TitleEnd->GameObject().SetActive(false);
        break;
    default:
        break;
    }
}

void Intro_Title::Play(engine::skeleton::Animator& animator)
{
    animator.SetSpeed(PlaySpeed);
    animator.Replay();
}

engine::Routine Intro_Title::Show()
{
    co_await engine::WaitSeconds(ShowDelaySeconds);
    UIStateInfoManager& handOver = UIStateInfoManager::Instance();
    // When the key is already set, the routine ends here: neither the opening animation nor
    // Event_Intro_TouchToStart_Ready follows.
    if (handOver.GetInfo(UIStateInfoManager::Key::Title))
        co_return;
    if (TitleStart)
    {
        TitleStart->GameObject().SetActive(true);
        Play(*TitleStart);
    }
    SendMessageDelayRealtime(MessageID::Event_Intro_TouchToStart_Ready, {}, TouchReadySeconds);
    handOver.SetInfo(UIStateInfoManager::Key::Title, true);
}

void Intro_Title::Update()
{
    if (!_next || !TitleEnd || !TitleEnd->GameObject().ActiveInHierarchy())
        return;
    // normalizedTime 1.0 is one full pass; at speed 1.5 a 3-second clip gets there after 2
    // seconds.
    if (TitleEnd->GetCurrentAnimatorStateInfo().normalizedTime >= 1.0f)
    {
        // Cleared first, so a further Update before the object is gone returns early.
        TitleEnd = nullptr;
        engine::GameObject::Destroy(&GameObject());
    }
}
