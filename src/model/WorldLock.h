#pragma once
// Whether the player may enter a story world.

class Data_User;
class Table_World;

/// A world is locked below its entry level, and, past world 1, while the last Beginner stage
/// (in table order) of the world before it exists and is uncleared. Without a player model
/// every world is locked.
bool IsWorldLocked(const Data_User* user, const Table_World& world);
