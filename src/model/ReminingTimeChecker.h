#pragma once
// A value that regenerates over real time up to a cap, or a one-shot countdown.

#include <chrono>
#include <cstdint>
#include <memory>

/// A counter that gains `IntervalValue` every `IntervalSecond` seconds until it reaches its
/// cap, with the seconds left until its next gain. The server hands over the five numbers;
/// between replies the counter counts on by itself. A one-shot countdown is a counter with
/// value 0, cap 1, amount 1 and interval 0: once its seconds run out its value is 1.
///
/// No timer runs: the counter remembers the device UTC time of its last catch-up and applies
/// the whole seconds elapsed since whenever `Value`, `RemainingTime` or `SpandValue` is used.
/// The fraction of a second beyond the counted seconds stays on the clock for the next
/// catch-up, so a counter read every frame keeps pace with the wall clock.
class ReminingTimeChecker
{
public:
    ReminingTimeChecker(int32_t value, int32_t maxCount, int32_t intervalValue, int32_t intervalSecond,
                        int32_t leftSecond);
    /// A one-shot countdown of `leftSecond` seconds.
    explicit ReminingTimeChecker(int32_t leftSecond);

    /// The value after catching up.
    int32_t Value();
    /// The seconds left until the next gain, after catching up.
    int32_t RemainingTime();
    int32_t MaxValue() const { return _maxValue; }
    int32_t IntervalSecond() const { return _intervalSecond; }
    int32_t IntervalValue() const { return _intervalValue; }

    /// New seconds left, counted from now.
    void SetRemainingTime(int32_t second);
    /// A new value; the clock keeps running as it was.
    void SetValue(int32_t value);
    /// A new cap; a cap below 1 is refused with an error line. The value is not clamped.
    void SetMax(int32_t max);
    /// Spends one unit; a counter that was exactly full starts a full interval from now.
    void SpandValue();

    /// A new counter with the stored numbers as they stand (no catch-up), its clock at now.
    std::shared_ptr<ReminingTimeChecker> Copy() const;

private:
    void UpdateValueCountAndLeftSeconds();

    int32_t _value = 0;
    int32_t _maxValue = 0;
    int32_t _intervalSecond = 0;
    int32_t _intervalValue = 0;
    int32_t _leftChargeSecond = 0;
    std::chrono::system_clock::time_point _leftChargeDateTime;
};
