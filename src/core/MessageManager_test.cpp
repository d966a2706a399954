/*
 * Runs the bus on a test engine and compares what listeners received, in which order and in which
 * frame, with written-out expectations. The fixture supplies a runner for deferred and delayed
 * sends, and recorders that log their receipts into one shared list. Since the bus outlives each
 * test, subscriptions are cleared on both sides of it. Object destruction and deferred delivery
 * both need a frame to pass, so the tests step frames explicitly between an action and its check.
 */
#include "core/MessageManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/MessageController.h"
#include "core/MessageListener.h"
#include "core/MessageListenerMockup.h"
#include "core/Msg_DeliveryData.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

namespace
{

constexpr MessageID X = MessageID::Event_SceneChange_Start;
constexpr MessageID Y = MessageID::Event_SceneChange_End;
constexpr MessageID Query = MessageID::Get_Info_UserData;

// Short labels keep the expected lists readable; other identifiers fall back to their enum name.
std::string Short(MessageID id)
{
    if (id == X)
        return "X";
    if (id == Y)
        return "Y";
    return std::string(EnumToString(id));
}

using Strings = std::vector<std::string>;

// A fresh engine with a bus runner on a root object, and a bus without subscriptions.
class BusTest : public engine::testing::EngineTest
{
protected:
    BusTest()
    {
        // The clear has to come before the runner is made: the runner subscribes to
        // Call_Message_Delay as it wakes, and a later clear would drop that subscription.
        MessageManager::Instance().Clear();
        runnerObject = engine::GameObject::Create("MessageController");
        runner = runnerObject->AddComponent<MessageController>();
    }
    // The bus is one instance for the whole process, so entries left here would carry over into
    // the next test.
    ~BusTest() override { MessageManager::Instance().Clear(); }

    // A recorder that also writes "tag:message" into `order` for every message it receives.
    BusRecorder* Recorder(const std::string& tag, std::vector<MessageID> ids)
    {
        auto* r = engine::GameObject::Create(tag)->AddComponent<BusRecorder>(std::move(ids), tag);
        // A test that sets a reaction of its own replaces this one, and that recorder then writes
        // to `order` only if the new reaction does so.
        r->SetReaction([this](BusRecorder& self, const BusRecorder::Received& m) {
            order.push_back(self.Tag() + ":" + Short(m.id));
        });
        return r;
    }

    // Plain pointers to objects the engine destroys; a test that destroys the runner has to
    // replace them before using them again.
    engine::GameObject* runnerObject = nullptr;
    MessageController* runner = nullptr;
    Strings order;
};

TEST_F(BusTest, SubscribingTwiceDeliversOnce)
{
    auto* a = Recorder("A", {X});
    // X is already in the listener's own list, so AddListener returns before reaching the bus and
    // the chain keeps a single entry for A.
    a->AddListener(X);
    a->Listen(X);
    MessageManager::SendMessageImmediate(X);
    EXPECT_EQ(order, (Strings{"A:X"}));
}

TEST_F(BusTest, HandlersRunInSubscriptionOrderAndAReplacementGoesLast)
{
    auto* a = Recorder("A", {X});
    Recorder("B", {X});
    MessageManager::SendMessageImmediate(X);
    EXPECT_EQ(order, (Strings{"A:X", "B:X"}));

    // Destroy takes effect at the end of a frame, so one frame runs before the replacement
    // subscribes. A' is then appended behind B instead of taking A's old place.
    a->GameObject().Destroy();
    RunFrames(1);
    Recorder("A'", {X});
    order.clear();
    MessageManager::SendMessageImmediate(X);
    EXPECT_EQ(order, (Strings{"B:X", "A':X"}));
}

// What a handler does from inside a delivery. Listeners A, B, C subscribe to X in that order,
// D to Y. A's action runs on every X that A receives during the first send; then one frame
// runs (end-of-frame destruction, deferred posts) and X is sent again with the action off.
TEST_F(BusTest, ReentrancyDuringADelivery)
{
    struct Cast
    {
        BusRecorder* a;
        BusRecorder* b;
        BusRecorder* c;
        BusRecorder* d;
    };
    struct Case
    {
        const char* name;
        std::function<void(Cast&)> action; // run by A on X during the first send
        Strings first;                     // receipts of the first send, nested sends included
        bool firstThrows;                  // the first send hands a failure back to its caller
        Strings afterFrame;                // receipts during the frame that follows
        Strings next;                      // receipts of the second send
    };
    const Strings all = {"A:X", "B:X", "C:X"};
    // Sixty-four receipts: at each level A runs first and sends again, and the send that would
    // open level 65 throws. The exception unwinds through every level before B or C gets a turn.
    Strings runaway(MessageManager::MaxImmediateDepth, "A:X");

    const std::vector<Case> cases = {
        {"post deferred from a handler", [](Cast& c) { c.a->SendMessage(Y); }, all, false, {"D:Y"}, all},
        {"nested immediate send is delivered depth first", [](Cast& c) { c.a->SendMessageImmediate(Y); },
         {"A:X", "D:Y", "B:X", "C:X"}, false, {}, all},
        {"unsubscribe yourself", [](Cast& c) { c.a->RemoveMessageListener(); }, all, false, {}, {"B:X", "C:X"}},
        {"unsubscribe a later listener", [](Cast& c) { c.c->RemoveMessageListener(); }, all, false, {},
         {"A:X", "B:X"}},
        {"subscribe during the delivery",
         [this](Cast&) { Recorder("E", {X}); }, all, false, {}, {"A:X", "B:X", "C:X", "E:X"}},
        {"change the chain twice: the delivery keeps the chain it began with",
         [this](Cast& c) {
             // The running delivery shares the chain, so this removal works on a copy. The
             // subscription of E then finds that copy unshared and edits it in place. The delivery
             // still walks A, B, C, while the next send sees A, C, E.
             c.b->RemoveMessageListener();
             Recorder("E", {X});
         },
         all, false, {}, {"A:X", "C:X", "E:X"}},
        {"destroy yourself", [](Cast& c) { c.a->GameObject().Destroy(); }, all, false, {}, {"B:X", "C:X"}},
        {"destroy a later listener: it hears the rest of this frame",
         [](Cast& c) { c.c->GameObject().Destroy(); }, all, false, {}, {"A:X", "B:X"}},
        {"a later listener gone mid-delivery is skipped",
         [this](Cast& c) {
             c.c->GameObject().Destroy();
             RunFrames(1); // its object is freed while the delivery still holds its chain
         },
         {"A:X", "B:X"}, false, {}, {"A:X", "B:X"}},
        {"a handler that throws ends the delivery",
         [](Cast&) { throw std::runtime_error("handler failed"); }, {"A:X"}, true, {}, all},
        {"a runaway immediate chain ends at the nesting limit",
         [](Cast& c) { c.a->SendMessageImmediate(X); }, runaway, true, {}, all},
    };

    for (const Case& tc : cases)
    {
        SCOPED_TRACE(tc.name);
        // This also drops the runner's own subscription, which does not matter here: deferred
        // posts need the registered runner, not its place on the bus.
        MessageManager::Instance().Clear();
        order.clear();
        // Initializers in braces are evaluated from left to right, which fixes the subscription
        // order as A, B, C.
        Cast cast{Recorder("A", {X}), Recorder("B", {X}), Recorder("C", {X}), Recorder("D", {Y})};
        // Some actions destroy a recorder, so the cleanup list holds Refs, which read as null once
        // the object is gone, and not plain pointers.
        const std::vector<engine::Ref<BusRecorder>> cleanup = {cast.a, cast.b, cast.c, cast.d};
        bool armed = true;
        // This replaces the recorder's usual reaction, so it writes the receipt itself. It does so
        // before the action, which leaves the receipt in place even when the action throws.
        cast.a->SetReaction([this, &armed, &cast, &tc](BusRecorder&, const BusRecorder::Received& m) {
            order.push_back("A:" + Short(m.id));
            if (armed && m.id == X)
                tc.action(cast);
        });

        bool threw = false;
        try
        {
            MessageManager::SendMessageImmediate(X);
        }
        catch (const std::exception&)
        {
            threw = true;
        }
        // Disarmed before the frame runs, so that later receipts come only from what the first
        // send left behind, not from the action running again.
        armed = false;
        EXPECT_EQ(threw, tc.firstThrows);
        EXPECT_EQ(order, tc.first);

        order.clear();
        RunFrames(1);
        EXPECT_EQ(order, tc.afterFrame);

        order.clear();
        MessageManager::SendMessageImmediate(X);
        EXPECT_EQ(order, tc.next);

        for (const engine::Ref<BusRecorder>& r : cleanup)
            if (r)
                r->GameObject().Destroy();
        // Two of the cases create an E that is not in the cleanup list, so it is looked up by
        // name.
        engine::GameObject::Destroy(engine::Engine::Current()->FindObjectByName("E"));
        // The frame completes the destruction while `armed` and `cast` still exist, because A's
        // reaction refers to both.
        RunFrames(1);
    }
}

// A chain of one handler is delivered on a shorter path; it keeps the rules of the longer ones.
TEST_F(BusTest, AOneListenerChainKeepsTheRulesOfLongerOnes)
{
    {
        SCOPED_TRACE("a listener gone without unsubscribing is skipped");
        engine::GameObject* object = engine::GameObject::Create("gone");
        auto* gone = object->AddComponent<BusRecorder>(std::vector<MessageID>{}, "gone");
        MessageManager::Instance().AddListener(X, gone); // bus level: its teardown does not know
        engine::GameObject::Destroy(object);
        // The chain still has its single entry after this frame, but the life token it shares now
        // reads as dead. SendImmediate checks that token before it touches the listener pointer.
        RunFrames(1);
        MessageManager::SendMessageImmediate(X); // must not reach the freed listener
        MessageManager::Instance().Clear();
    }
    {
        SCOPED_TRACE("a runaway chain ends at the nesting limit");
        auto* a = Recorder("A", {X});
        a->SetReaction([](BusRecorder& self, const BusRecorder::Received&) { self.SendMessageImmediate(X); });
        EXPECT_THROW(MessageManager::SendMessageImmediate(X), std::runtime_error);
        // The depth counter admits levels 1 to 64, each with one receipt, and the next send throws
        // before calling the handler.
        EXPECT_EQ(a->Messages().size(), static_cast<size_t>(MessageManager::MaxImmediateDepth));
        a->SetReaction(nullptr);
        a->GameObject().Destroy();
        RunFrames(1);
    }
    {
        SCOPED_TRACE("the handler replaces itself: the next send reaches the new listener");
        order.clear();
        auto* a = Recorder("A", {X});
        a->SetReaction([this](BusRecorder& self, const BusRecorder::Received& m) {
            order.push_back("A:" + Short(m.id));
            // The one-listener path takes no reference on the chain, so this removal and B's
            // subscription edit it in place while A's handler is still running. The send reads
            // nothing of the chain after the call, so B first hears the second send.
            self.RemoveMessageListener();
            Recorder("B", {X});
        });
        MessageManager::SendMessageImmediate(X);
        MessageManager::SendMessageImmediate(X);
        EXPECT_EQ(order, (Strings{"A:X", "B:X"}));
    }
}

// A handler that posts its own message again advances one step per frame: a runaway deferred
// chain never holds up a frame.
TEST_F(BusTest, ARunawayDeferredChainTakesOneStepPerFrame)
{
    auto* a = Recorder("A", {X});
    a->SetReaction([](BusRecorder& self, const BusRecorder::Received&) { self.SendMessage(X); });
    MessageManager::SendMessage(X);
    RunFrames(10);
    // Ten frames give ten receipts, and the post made by the tenth delivery is the one routine
    // still waiting.
    EXPECT_EQ(a->Messages().size(), 10u);
    EXPECT_EQ(engine->RunningRoutineCount(), 1u);
}

// The bus-level operations do not guard against doubles; removal takes the last one.
TEST_F(BusTest, BusLevelSubscriptionsAreCountedAndRemovedFromTheEnd)
{
    // Neither recorder subscribes by itself, so the chain holds just the entries added below.
    auto* a = Recorder("A", {});
    auto* b = Recorder("B", {});
    MessageManager& bus = MessageManager::Instance();
    bus.AddListener(X, a);
    bus.AddListener(X, b);
    bus.AddListener(X, a);
    // The chain is A, B, A here. Removing from the end leaves A, B; removing the first match would
    // leave B, A and change the expected order.
    bus.RemoveListener(X, a);
    bus.RemoveListener(Y, a); // no chain: nothing happens
    MessageManager::SendMessageImmediate(X);
    EXPECT_EQ(order, (Strings{"A:X", "B:X"}));
    // The first of these two calls takes A's remaining entry; the second finds none and changes
    // nothing.
    bus.RemoveListener(X, a);
    bus.RemoveListener(X, a);
    order.clear();
    MessageManager::SendMessageImmediate(X);
    EXPECT_EQ(order, (Strings{"B:X"}));
}

// Every message number has a chain of its own: the first and last named ones and numbers
// outside the named range (a peer may send any number) subscribe, deliver and unsubscribe
// alike, and do not share a chain with a neighbour.
TEST_F(BusTest, EveryMessageNumberHasItsOwnChain)
{
    // Computed with the same fold the bus uses to size its array, so `last` falls in the final
    // array slot and `beyond` is the first number kept in the dictionary.
    int32_t top = 0;
#define GC_MESSAGE_TOP(name, value) top = (value) > top ? (value) : top;
    GC_LIST_MessageID(GC_MESSAGE_TOP)
#undef GC_MESSAGE_TOP
    const auto last = static_cast<MessageID>(top);
    const auto beyond = static_cast<MessageID>(top + 1);
    // The bus compares the number as uint32_t, where -7 becomes 4294967289, so it falls outside
    // the array and goes to the dictionary as well.
    const auto negative = static_cast<MessageID>(-7);
    for (const MessageID id : {MessageID::None, last, beyond, negative})
    {
        SCOPED_TRACE(static_cast<int32_t>(id));
        auto* a = Recorder("A", {});
        MessageManager& bus = MessageManager::Instance();
        bus.AddListener(id, a);
        MessageManager::SendMessageImmediate(id);
        // The neighbouring number has no listener, so a second receipt here would mean that two
        // numbers share a chain.
        MessageManager::SendMessageImmediate(static_cast<MessageID>(static_cast<int32_t>(id) + 1));
        EXPECT_EQ(a->Messages().size(), 1u);
        bus.RemoveListener(id, a);
        // The emptied chain stays registered under its number, and sending to it calls nobody.
        MessageManager::SendMessageImmediate(id);
        EXPECT_EQ(a->Messages().size(), 1u);
        a->GameObject().Destroy();
        RunFrames(1);
    }
}

// On a long chain that changes in place, listeners gone without unsubscribing are skipped and
// dropped along the way, and the live ones keep their order through many changes.
TEST_F(BusTest, ALongChainChangedInPlaceKeepsItsOrderAndDropsTheGone)
{
    MessageManager& bus = MessageManager::Instance();
    std::vector<BusRecorder*> live;
    // Live and doomed listeners alternate, so the chain reaches 40 entries. The doomed ones stay
    // alive until the frame after the loop, and their tokens all go dead in that frame.
    for (int i = 0; i < 20; ++i)
    {
        live.push_back(Recorder("L" + std::to_string(i), {}));
        bus.AddListener(X, live.back());
        engine::GameObject* object = engine::GameObject::Create("gone");
        auto* gone = object->AddComponent<BusRecorder>(std::vector<MessageID>{}, "gone");
        bus.AddListener(X, gone); // bus level: its teardown does not know
        engine::GameObject::Destroy(object);
    }
    RunFrames(1);
    auto* extra = Recorder("E", {});
    for (int i = 0; i < 100; ++i)
    {
        // No delivery is running, so each pair edits the chain in place: E goes to the end and is
        // taken off again, and the entries before it must keep their order.
        bus.AddListener(X, extra);
        bus.RemoveListener(X, extra);
    }
    // Subscribing again does not restore the old position: L3 moves behind L19, which is why the
    // expected list skips it and adds it last.
    bus.RemoveListener(X, live[3]);
    bus.AddListener(X, live[3]);
    MessageManager::SendMessageImmediate(X);
    Strings expected;
    for (int i = 0; i < 20; ++i)
        if (i != 3)
            expected.push_back("L" + std::to_string(i) + ":X");
    expected.push_back("L3:X");
    EXPECT_EQ(order, expected);
}

TEST_F(BusTest, DeferredMessagesArriveNextFrameInPostingOrder)
{
    auto* a = Recorder("A", {X, Y});
    const int64_t posted = engine::Time::FrameCount();
    // The payloads count the posts while the identifiers alternate, so deliveries grouped by
    // identifier would arrive as 1, 3, 2 and fail below.
    MessageManager::SendMessage(Y, 1);
    MessageManager::SendMessage(X, 2);
    MessageManager::SendMessage(Y, 3);
    EXPECT_TRUE(order.empty());
    RunFrames(1);
    ASSERT_EQ(a->Messages().size(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(*a->Messages()[i].data.As<int32_t>(), static_cast<int32_t>(i + 1));
        EXPECT_EQ(a->Messages()[i].frame, posted + 1);
    }
}

TEST_F(BusTest, ADeferredPostFromADeferredDeliveryArrivesAFrameLater)
{
    auto* a = Recorder("A", {X});
    auto* b = Recorder("B", {Y});
    // If X is posted in frame n, A receives it in n + 1 and posts Y from there, so B receives Y in
    // n + 2. The second post carries A as its sender.
    a->SetReaction([](BusRecorder& self, const BusRecorder::Received&) { self.SendMessage(Y); });
    const int64_t posted = engine::Time::FrameCount();
    MessageManager::SendMessage(X);
    RunFrames(3);
    ASSERT_EQ(a->Messages().size(), 1u);
    ASSERT_EQ(b->Messages().size(), 1u);
    EXPECT_EQ(a->Messages()[0].frame, posted + 1);
    EXPECT_EQ(b->Messages()[0].frame, posted + 2);
    EXPECT_EQ(b->Messages()[0].senderAtDelivery, a);
}

// Deferred deliveries run at the routine step, after every Update of the frame.
TEST_F(BusTest, DeferredDeliveryFollowsTheUpdatesOfItsFrame)
{
    struct Poster : MessageListener
    {
        std::vector<std::string>* journal = nullptr;
        void Update() override { journal->push_back("update"); }
    };
    auto* poster = engine::GameObject::Create("poster")->AddComponent<Poster>();
    poster->journal = &order;
    Recorder("A", {X});
    // Whatever this first frame writes is cleared below, so the list compared at the end covers
    // exactly one frame.
    RunFrames(1);
    order.clear();
    MessageManager::SendMessage(X);
    RunFrames(1);
    EXPECT_EQ(order, (Strings{"update", "A:X"}));
}

TEST_F(BusTest, TheChainIsLookedUpAtDeliveryTime)
{
    // Posts late in a frame; one listener is gone at that frame's end, another subscribes.
    struct Poster : MessageListener
    {
        std::function<void()> late;
        void LateUpdate() override
        {
            // The exchange empties `late` before calling it, so the action runs once although
            // LateUpdate comes round every frame.
            if (late)
                std::exchange(late, nullptr)();
        }
    };
    engine::Ref<BusRecorder> leaving = Recorder("Leaving", {X});
    auto* poster = engine::GameObject::Create("poster")->AddComponent<Poster>();
    // The post made in this frame is delivered in the next. By then `leaving` has been destroyed
    // and Late has subscribed, so a chain captured at posting time would give a different result
    // from one looked up at delivery.
    poster->late = [&] {
        poster->SendMessage(X);
        leaving->GameObject().Destroy();
        Recorder("Late", {X});
    };
    RunFrames(1);
    EXPECT_FALSE(leaving);
    EXPECT_TRUE(order.empty());
    RunFrames(1);
    EXPECT_EQ(order, (Strings{"Late:X"}));
}

TEST_F(BusTest, ASenderDestroyedBeforeDeliveryReadsNull)
{
    // Posts late in a frame and is gone at that frame's end, before the deliveries.
    struct Sender : MessageListener
    {
        // Both posts keep the sender as an engine::Ref. The object is destroyed at the end of this
        // frame, so the hook runs once, giving two messages, and the reference reads null at each
        // delivery.
        void LateUpdate() override
        {
            SendMessage(X);
            SendMessageDelay(X, {}, 0.5f);
            GameObject().Destroy();
        }
    };
    auto* a = Recorder("A", {X});
    engine::GameObject::Create("sender")->AddComponent<Sender>();
    // Enough frames for the half-second delay to run out as well as the next-frame post.
    RunFrames(60);
    ASSERT_EQ(a->Messages().size(), 2u);
    for (const auto& m : a->Messages())
        EXPECT_EQ(m.senderAtDelivery, nullptr);
}

TEST_F(BusTest, GameSecondDelaysHoldAtTimeScaleZeroRealSecondsDoNot)
{
    auto* a = Recorder("A", {X, Y});
    engine::Time::SetTimeScale(0.0f);
    MessageManager::SendMessageDelay(X, {}, 2.0f);
    MessageManager::SendMessageDelayRealtime(Y, {}, 2.0f);
    // Seven frames of 0.25 make 1.75 real seconds, just short of the delay; the eighth reaches 2.0
    // exactly, as 0.25 has no rounding error in binary.
    RunFrames(7, 0.25);
    EXPECT_TRUE(a->Messages().empty());
    RunFrames(1, 0.25); // two real seconds
    EXPECT_EQ(a->Ids(), (std::vector<MessageID>{Y}));
    // Four real seconds have now passed, yet no game time has, so X is still waiting.
    RunFrames(8, 0.25);
    EXPECT_EQ(a->Count(X), 0u);

    engine::Time::SetTimeScale(1.0f);
    // With the scale back at 1 the game clock starts to count for X: 1.75 seconds after seven
    // frames, 2.0 after the eighth.
    RunFrames(7, 0.25);
    EXPECT_EQ(a->Count(X), 0u);
    RunFrames(1, 0.25); // two game seconds
    EXPECT_EQ(a->Count(X), 1u);
}

TEST_F(BusTest, DelayedMessagesArriveInDeadlineOrderWhateverTheFrameLength)
{
    struct Case
    {
        double frame;
        bool realTime;
    };
    // With frames of 1/60 second the two deadlines fall in different frames. With 1/3 second the
    // first frame passes both 0.1 and 0.3, so the order within one frame has to follow the
    // deadlines.
    for (const Case& c : {Case{1.0 / 60.0, false}, Case{1.0 / 3.0, false}, Case{1.0 / 60.0, true}, Case{1.0 / 3.0, true}})
    {
        SCOPED_TRACE(::testing::Message() << "frame " << c.frame << (c.realTime ? " real" : " game"));
        order.clear();
        // The two functions share a signature, so the conditional yields one plain function
        // pointer for both clocks.
        auto send = c.realTime ? MessageManager::SendMessageDelayRealtime : MessageManager::SendMessageDelay;
        auto* a = Recorder("A", {X, Y});
        // The later deadline is posted first, so delivery in posting order would give X before Y.
        send(X, {}, 0.3f);
        send(Y, {}, 0.1f);
        RunUntil(60, [&] { return order.size() == 2; }, c.frame);
        EXPECT_EQ(order, (Strings{"A:Y", "A:X"}));
        // A recorder left over from this case would also receive the next case's messages and
        // double its entries in `order`.
        engine::GameObject::Destroy(&a->GameObject());
        RunFrames(1);
    }
}

TEST_F(BusTest, AWrappedDelayArrivesOneFrameAfterItsWrapper)
{
    struct Case
    {
        const char* name;
        bool immediateWrapper;
        int64_t expectedFrames;
    };
    // A deferred wrapper takes one frame to reach the runner and its content takes another, giving
    // 2. An immediate wrapper reaches the runner inside the send, leaving only the content's
    // frame, giving 1.
    const Case cases[] = {{"posted deferred", false, 2}, {"sent immediately", true, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MessageManager::Instance().Clear();
        // The clear took away the runner's subscription to Call_Message_Delay, so a new runner is
        // created, which subscribes as it wakes and registers itself with the bus.
        runnerObject->Destroy();
        RunFrames(1);
        runnerObject = engine::GameObject::Create("MessageController");
        runner = runnerObject->AddComponent<MessageController>();
        auto* a = Recorder("A", {X});
        auto wrapper = std::make_shared<Msg_DeliveryData>(X, engine::Payload(7));
        const int64_t posted = engine::Time::FrameCount();
        if (c.immediateWrapper)
            MessageManager::SendMessageImmediate(MessageID::Call_Message_Delay, wrapper);
        else
            MessageManager::SendMessage(MessageID::Call_Message_Delay, wrapper);
        RunFrames(3);
        ASSERT_EQ(a->Messages().size(), 1u);
        EXPECT_EQ(a->Messages()[0].frame - posted, c.expectedFrames);
        EXPECT_EQ(*a->Messages()[0].data.As<int32_t>(), 7);
        // The runner reposts the content through its own SendMessage, so it appears as the sender
        // even though the wrapper was sent without one.
        EXPECT_EQ(a->Messages()[0].senderAtDelivery, runner);
    }
}

TEST_F(BusTest, TheRunnerIgnoresOtherPayloadsOnItsDelayMessage)
{
    auto* a = Recorder("A", {X});
    // An integer and an empty payload both fail the runner's As<Msg_DeliveryData> check, so no
    // inner message is posted.
    MessageManager::SendMessageImmediate(MessageID::Call_Message_Delay, 5);
    MessageManager::SendMessageImmediate(MessageID::Call_Message_Delay);
    RunFrames(3);
    EXPECT_TRUE(a->Messages().empty());
}

TEST_F(BusTest, WithoutALiveRunnerDeferredAndDelayedMessagesAreLost)
{
    auto* a = Recorder("A", {X});
    // These two posts start routines on a runner that is still alive; they are lost later, when it
    // is destroyed.
    MessageManager::SendMessage(X);
    MessageManager::SendMessageDelay(X, {}, 0.1f);
    runnerObject->Destroy(); // pending deliveries end with their runner
    // The runner object still exists at this point, but Runner treats a pending destruction as no
    // runner, so this post is dropped at once.
    MessageManager::SendMessage(X);
    RunFrames(30);
    // The reference to the runner is now null, which is the other way Runner comes to refuse a
    // delivery.
    MessageManager::SendMessage(X);
    MessageManager::SendMessageDelayRealtime(X, {}, 0.1f);
    RunFrames(30);
    EXPECT_TRUE(a->Messages().empty());
    EXPECT_EQ(log.Count("", engine::LogType::Warning), 0u);

    // Immediate sends do not go through the runner, so A's subscription still works.
    MessageManager::SendMessageImmediate(X);
    EXPECT_EQ(a->Messages().size(), 1u);

    // A new runner takes over.
    engine::GameObject::Create("runner2")->AddComponent<MessageController>();
    // Waking registered the second runner with the bus, so deferred posts work again without A
    // subscribing anew.
    MessageManager::SendMessage(X);
    RunFrames(1);
    EXPECT_EQ(a->Messages().size(), 2u);
}

TEST_F(BusTest, AFailingDeferredDeliveryIsLoggedAndTheNextGoOn)
{
    auto* a = Recorder("A", {X});
    auto* b = Recorder("B", {X});
    // A is ahead of B in the chain, so payload 1 fails before B is reached, while payload 2 passes
    // through A to B.
    a->SetReaction([](BusRecorder&, const BusRecorder::Received& m) {
        if (m.data.ValueOr<int32_t>(0) == 1)
            throw std::runtime_error("boom");
    });
    MessageManager::SendMessage(X, 1);
    MessageManager::SendMessage(X, 2);
    MessageManager::SendMessageDelay(X, 1, 0.1f);
    // Two deliveries run in this frame. The first throws and is logged by its own routine, which
    // leaves the second to run normally.
    RunFrames(1);
    EXPECT_EQ(log.Count("boom", engine::LogType::Exception), 1u);
    ASSERT_EQ(b->Messages().size(), 1u); // the failing delivery ended before B
    EXPECT_EQ(b->Messages()[0].data.ValueOr<int32_t>(0), 2);
    // The delayed post falls due within these frames and fails the same way, adding a second log
    // entry while B's count stays at one.
    RunFrames(10);
    EXPECT_EQ(log.Count("boom", engine::LogType::Exception), 2u);
    EXPECT_EQ(b->Messages().size(), 1u);
    // A post made after the failures still reaches both listeners.
    MessageManager::SendMessage(X, 3);
    RunFrames(1);
    EXPECT_EQ(b->Messages().size(), 2u);
}

TEST_F(BusTest, AnImmediateFailureInAFrameHookIsLoggedByTheFrame)
{
    struct Sender : MessageListener
    {
        // An immediate send does not catch what a handler throws, so the exception leaves Update
        // and is logged by the engine's frame.
        void Update() override { SendMessageImmediate(X); }
    };
    auto* a = Recorder("A", {X});
    a->SetReaction([](BusRecorder&, const BusRecorder::Received&) { throw std::runtime_error("in update"); });
    engine::GameObject::Create("sender")->AddComponent<Sender>();
    RunFrames(3);
    // The recorder has stored the message by the time its reaction throws, and a failed Update
    // does not stop the next one: three frames give three receipts and three log entries.
    EXPECT_EQ(a->Messages().size(), 3u);
    EXPECT_EQ(log.Count("in update", engine::LogType::Exception), 3u);
}

TEST_F(BusTest, AQueryIsAnsweredInsideTheSend)
{
    int answer = 0;
    // The explicit type argument is needed because a lambda cannot deduce the T of
    // std::function<void(T)>; it also selects the query overload over the deferred one.
    MessageManager::SendMessage<int32_t>(Query, [&answer](int32_t v) { answer = v; });
    EXPECT_EQ(answer, 0); // nobody answers

    auto* owner = Recorder("Owner", {Query});
    // Invoke calls the function carried by the payload, so `answer` is set before the asker's send
    // returns.
    owner->SetReaction([](BusRecorder&, const BusRecorder::Received& m) { m.data.Invoke<int32_t>(42); });
    MessageManager::SendMessage<int32_t>(Query, [&answer](int32_t v) { answer = v; });
    EXPECT_EQ(answer, 42);

    auto* asker = engine::GameObject::Create("asker")->AddComponent<MessageListenerMockup>();
    // Reset so that the 42 from the previous query cannot pass for a new answer.
    answer = 0;
    asker->SendMessage<int32_t>(Query, [&answer](int32_t v) { answer = v; });
    EXPECT_EQ(answer, 42);
    // The member form names the asking listener as sender, whereas the static form used above
    // sends null.
    EXPECT_EQ(owner->Messages().back().senderAtDelivery, asker);
}

TEST_F(BusTest, DirectMessageReachesOnlyItsObject)
{
    auto* subscribed = Recorder("A", {X});
    auto* other = Recorder("B", {X});
    auto* unsubscribed = Recorder("C", {});
    // DirectMessage calls OnMessage on this one object, so B hears nothing although it is
    // subscribed to X, and C below receives Y without any subscription.
    subscribed->DirectMessage(X, other, 1);
    unsubscribed->DirectMessage(Y, nullptr, {});
    EXPECT_EQ(order, (Strings{"A:X", "C:Y"}));
    EXPECT_EQ(subscribed->Messages()[0].senderAtDelivery, other);
}

TEST_F(BusTest, ClearDropsSubscriptionsButNotPendingDeliveries)
{
    auto* a = Recorder("A", {X});
    MessageManager::SendMessage(X);
    // The post is already a routine on the runner, and the clear touches only the chains. The
    // routine looks up X's chain when it delivers, and by then Late is the one listener on it.
    MessageManager::Instance().Clear();
    a->AddListener(X); // still in its own list: cannot subscribe again
    auto* late = Recorder("Late", {X});
    RunFrames(1);
    EXPECT_EQ(order, (Strings{"Late:X"}));
    EXPECT_TRUE(a->Messages().empty());
    // Unsubscribing after a clear is harmless.
    a->RemoveMessageListener();
    // A's removal just before found no entry of its own and left Late's alone; this one empties
    // the chain, so the last send reaches nobody.
    late->RemoveMessageListener();
    MessageManager::SendMessageImmediate(X);
    EXPECT_EQ(order, (Strings{"Late:X"}));
}

TEST_F(BusTest, ListenersWakeThenSubscribeAndUnsubscribeBeforeTheirTearDown)
{
    struct Probe : MessageListener
    {
        Strings* journal = nullptr;
        // The journal comes in through the constructor because the object wakes inside
        // AddComponent, before the caller could assign a field.
        explicit Probe(Strings* j) : journal(j) {}
        void OnMessage(MessageID id, MessageListener* s, const engine::Payload& d) override
        {
            MessageListener::OnMessage(id, s, d);
            journal->push_back("message");
        }

    protected:
        void AwakeImpl() override
        {
            MessageListener::AwakeImpl();
            journal->push_back("awake");
        }
        void AddMessageListener() override
        {
            MessageListener::AddMessageListener();
            journal->push_back("subscribe");
            // Subscribing is what allows the send right after AddComponent to be heard, so
            // "message" follows "subscribe" in the journal.
            AddListener(X);
        }
        void OnDestroyImpl() override
        {
            // OnDestroy unsubscribes before it calls this hook. If it did so afterwards, the send
            // below would come back to this object and add a second "message" ahead of "destroy".
            MessageListener::OnDestroyImpl();
            // Subscriptions are already gone here.
            MessageManager::SendMessageImmediate(X);
            journal->push_back("destroy");
        }
    };
    engine::GameObject::Create("probe")->AddComponent<Probe>(&order);
    MessageManager::SendMessageImmediate(X);
    engine::Engine::Current()->FindObjectByName("probe")->Destroy();
    RunFrames(1);
    EXPECT_EQ(order, (Strings{"awake", "subscribe", "message", "destroy"}));
}

TEST_F(BusTest, AListenerThatNeverWokeLeavesNoSubscriptionBehind)
{
    auto* object = engine::GameObject::Create("sleeper");
    // Deactivated before the component is added, so the component does not wake, and the engine
    // has no OnDestroy to call on it later.
    object->SetActive(false);
    auto* sleeper = object->AddComponent<BusRecorder>(std::vector<MessageID>{});
    sleeper->AddListener(X); // subscribed by hand; it has no OnDestroy to run
    object->Destroy();
    // Freeing the component runs the listener's destructor, which finds the identifier still in
    // its list and unsubscribes it.
    RunFrames(1);
    auto* a = Recorder("A", {X});
    MessageManager::SendMessageImmediate(X);
    EXPECT_EQ(order, (Strings{"A:X"}));
    (void)a;
}

TEST_F(BusTest, TheMockupIgnoresEverything)
{
    auto* mockup = engine::GameObject::Create("mockup")->AddComponent<MessageListenerMockup>();
    // The payload reaches the mockup's empty handler directly; the two sends after it find no
    // listener on X. None of the three may leave a line in the log.
    mockup->DirectMessage(X, nullptr, 1);
    mockup->SendMessageImmediate(X);
    MessageManager::SendMessage(X);
    RunFrames(1);
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
