#pragma once
// The fixed answers of the local road that developers take with NetworkMode off.

#include <filesystem>

#include "session/NetworkController.h"

/// The canned replies of the start-up calls, read from one text file per call named after
/// the call ("Login.json", "GameEvents.json", …). Only the ten calls of the login chain have
/// one; every other packet stays unanswered on the local road.
class LocalCannedReplies
{
public:
    /// Reads the ten texts from `folder` at once. A call whose file is missing or unreadable
    /// gets no answer, with one error line here.
    static NetworkController::LocalReplySource Load(const std::filesystem::path& folder);
};
