#pragma once
// Which tutorial runs and which tutorials the player has completed.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Table_Tutorial;

/// The tutorial state of the run: the group started last with its steps, whether a step
/// sequence runs, and the player's completed-tutorial ids. One instance for the whole run,
/// kept across game resets.
///
/// The completed ids encode their kind by range: a content's first-entry guidance is stored
/// as its id + `Tutorial_Enter`, the presentation of a content's opening as the id of its
/// contents-open row itself, the first-play progress as `Tutorial_First` + the next group.
/// Every newly recorded id sends the whole list to the server. The list is one shared object:
/// a request queued before a later change carries the list as it is when it is sent.
class TutorialDataManager
{
public:
    static constexpr int32_t Tutorial_First = 1000;
    static constexpr int32_t Tutorial_Enter = 100;
    /// The formation of the first tutorial battle's scripted team; its row has no name, as
    /// the player never owns it.
    static constexpr int32_t TutorialFormationID = 8;

    /// The first-play tutorial groups.
    enum class ID_FirstTutorial : int32_t
    {
        Stage1 = 1,
        Stage2 = 2,
        Lobby1 = 3,
        Lobby2 = 4,
        Lobby3 = 5,
        Lobby4 = 6,
        Lobby5 = 7,
        End = 8,
    };

    static TutorialDataManager& Instance();

    /// Where the first-play groups' starts and completions are reported (the analytics
    /// service sits above the models and installs itself); none by default.
    static void SetProgressionReporter(std::function<void(bool complete, int32_t group)> reporter);

    /// Takes the completed ids of the login reply as the shared list.
    void SetTutorials(std::vector<int32_t> tutorials)
    {
        _checkTutorials = std::make_shared<std::vector<int32_t>>(std::move(tutorials));
    }
    const std::vector<int32_t>& CheckTutorials() const { return *_checkTutorials; }

    /// Whether the first-entry guidance of that content has been seen: in the player's
    /// progress, or by the per-user marker that older clients kept on the device (which is
    /// then carried into the progress).
    bool IsCompleteEnterTutorial(int32_t tutorial);
    /// Marks the first-entry guidance seen; true when it was seen already.
    bool SetEnterTutorial(int32_t tutorial);

    /// Whether the opening of the content of that contents-open row has been presented: in
    /// the player's progress, or by the per-user marker that older clients kept on the
    /// device (which is then carried into the progress).
    bool IsCompleteContentOpenTutorial(int32_t tutorial);
    /// Records that opening as presented; true when it was recorded already.
    bool SetContentOpenTutorial(int32_t tutorial);

    /// Makes group `id` the running sequence: its steps in table order, no step taken yet.
    /// Ids below 1 are ignored.
    void Set(int32_t id);
    /// Appends the steps of group `id` to the running sequence, leaving the step, the index
    /// and the flags as they are, so that two groups run as one. Ids below 1 are ignored.
    void Add(int32_t id);

    /// Takes the next step of the running sequence; false, ending the sequence, when none is
    /// left (the last step stays current).
    bool NextTutorial();
    /// The same for a first-play group; its end moves the first-play progress on to the next
    /// group and, outside the test mode, records it.
    bool NextFirstTutorial();
    /// Announces the end of first-play progress `tutorial` (Event_Tutorial_CompleteFirstTutorial)
    /// and records `Tutorial_First` + `tutorial`; true when it was recorded already.
    bool SetCheckFirstTutorial(int32_t tutorial);
    /// The tutorial battle's record of a first-play progress; nothing in the test mode.
    void CheckFirstTutorialCheck(int32_t firstTutorial);

    /// Picks the first-play group to play next from the completed ids: the highest id above
    /// 1000, minus 1000, at least `checkId`; group 1 when there is none. True when it picked
    /// group 1 that way, so the first-play tutorial starts from its beginning (the caller
    /// reports that start). Nothing in the test mode.
    bool InitFirstTutorial(int32_t checkId);
    /// Whether a first-play group (1 to 7) is still to play.
    bool CheckFirstTutorial() const;

    /// The tutorial test mode of the title's developer panel: first-play group `id` is the one
    /// to play and runs now, whatever the player's progress. The progress at login is not read
    /// then, and no progress is recorded for the rest of the run.
    void SetTestMode(int32_t id);
    bool IsTestMode() const { return _manual; }
    /// Leaves the test mode, as a new run would (test support).
    void EndTestMode() { _manual = false; }
    /// Forgets every completed tutorial, on the device (the seen markers of the content-open
    /// result popups) and on the server (the empty list is sent).
    void Reset();

    bool IsTutorialPlay = false;
    /// The first-play group to play next (an `ID_FirstTutorial`); 0 before login.
    int32_t FirstTutorialType = 0;
    int32_t CurrentTutorialID = 0;
    /// The step being shown; none after `Set` until the first step is taken.
    std::shared_ptr<const Table_Tutorial> CurrentTutorial;
    const std::vector<std::shared_ptr<const Table_Tutorial>>& CurrentTutorials() const { return _currentTutorials; }

private:
    TutorialDataManager() = default;

    /// Records one completed id once and sends the list to the server; true when it was
    /// recorded already (nothing is sent then).
    bool CheckTutorial(int32_t tutorial);
    void AppendSteps(int32_t id);
    /// Posts the whole completed list to the server.
    void SendTutorials();

    std::vector<std::shared_ptr<const Table_Tutorial>> _currentTutorials;
    size_t _currentIndex = 0;
    std::shared_ptr<std::vector<int32_t>> _checkTutorials = std::make_shared<std::vector<int32_t>>();
    bool _manual = false;
};
